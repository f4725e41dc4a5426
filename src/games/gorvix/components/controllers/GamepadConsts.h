#pragma once

#include <cstdint>
#include <string>

namespace gorvix {

/// Direction bits and move event types shared by the pads, the keys and the game screen.
class GamepadConsts {
public:
    static constexpr std::uint32_t KEY_UP = 1;
    static constexpr std::uint32_t KEY_RIGHT = 2;
    static constexpr std::uint32_t KEY_DOWN = 4;
    static constexpr std::uint32_t KEY_LEFT = 8;
    static constexpr const char* MOVE_UP = "moveUp";
    static constexpr const char* MOVE_RIGHT = "moveRight";
    static constexpr const char* MOVE_DOWN = "moveDown";
    static constexpr const char* MOVE_LEFT = "moveLeft";
    static constexpr const char* MOVE_END = "moveEnd";
    static constexpr double SCALE_WHEN_DIAGONAL = 6;
    static constexpr double SCALE_WHEN_FACTOR = 1.3;

    static std::uint32_t moveCodeToKey(const std::string& type);
    /// The move type of one direction bit; empty for anything else.
    static const char* keyToMoveCode(std::uint32_t key);
};

} // namespace gorvix
