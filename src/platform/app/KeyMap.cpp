/*
 * Translates an SDL key press into two independent numbers: a game key code, taken from the
 * scancode or the key's symbol, and a typed character that also depends on Shift. Both functions
 * are stateless, and 0 means no match.
 */
#include "platform/app/KeyMap.h"

#include "platform/display/KeyboardEvent.h"

namespace platform {

std::uint32_t keyCodeFromSdl(const SDL_Keysym& key) {
    // Tested by scancode ahead of the symbol, so this key gives BACK whatever symbol it carries.
    if (key.scancode == SDL_SCANCODE_AC_BACK)
        return Keyboard::BACK;
    SDL_Keycode k = key.sym;
    if (k >= SDLK_a && k <= SDLK_z)
        return Keyboard::A + std::uint32_t(k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9)
        return 48 + std::uint32_t(k - SDLK_0);
    switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Keyboard::BACK;
    case SDLK_LEFT:
        return Keyboard::LEFT;
    case SDLK_RIGHT:
        return Keyboard::RIGHT;
    case SDLK_UP:
        return Keyboard::UP;
    case SDLK_DOWN:
        return Keyboard::DOWN;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Keyboard::ENTER;
    case SDLK_SPACE:
        return Keyboard::SPACE;
    case SDLK_BACKSPACE:
        return Keyboard::BACKSPACE;
    case SDLK_TAB:
        return Keyboard::TAB;
    case SDLK_MENU:
        return Keyboard::MENU;
    default:
        return 0;
    }
}

std::uint32_t charCodeFromSdl(const SDL_Keysym& key) {
    SDL_Keycode k = key.sym;
    bool shift = (key.mod & KMOD_SHIFT) != 0;
    // With Shift held, SDLK_c is at offset 2 and gives 'C'; digits and space below ignore Shift.
    if (k >= SDLK_a && k <= SDLK_z)
        return std::uint32_t(shift ? 'A' + (k - SDLK_a) : k);
    if ((k >= SDLK_0 && k <= SDLK_9) || k == SDLK_SPACE)
        return std::uint32_t(k);
    return 0;
}

} // namespace platform
