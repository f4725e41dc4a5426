#pragma once

#include <SDL_keyboard.h>

#include <cstdint>

namespace platform {

/// SDL keys to the game's key codes (Keyboard::...). Escape and the device back key both become
/// Keyboard::BACK; keys the game has no code for give 0.
std::uint32_t keyCodeFromSdl(const SDL_Keysym& key);
/// The character a key types, for letters, digits and space; 0 otherwise.
std::uint32_t charCodeFromSdl(const SDL_Keysym& key);

} // namespace platform
