/*
 * Converts between move event names and direction bits, one bit per name.
 */
#include "games/gorvix/components/controllers/GamepadConsts.h"

namespace gorvix {

std::uint32_t GamepadConsts::moveCodeToKey(const std::string& type) {
    if (type == MOVE_UP)
        return KEY_UP;
    if (type == MOVE_RIGHT)
        return KEY_RIGHT;
    if (type == MOVE_DOWN)
        return KEY_DOWN;
    if (type == MOVE_LEFT)
        return KEY_LEFT;
    // The move end type also lands here, as it has no direction bit.
    return 0;
}

const char* GamepadConsts::keyToMoveCode(std::uint32_t key) {
    switch (key) {
    case KEY_UP:
        return MOVE_UP;
    case KEY_RIGHT:
        return MOVE_RIGHT;
    case KEY_DOWN:
        return MOVE_DOWN;
    case KEY_LEFT:
        return MOVE_LEFT;
    // Combined bits match no case: up with right is 3 and gives an empty string.
    default:
        return "";
    }
}

} // namespace gorvix
