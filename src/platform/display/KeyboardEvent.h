#pragma once

#include "platform/core/Event.h"

#include <cstdint>

namespace platform {

/// Key codes the game sees, whatever the keyboard layout: letters and digits by their
/// upper-case character code, the rest below. Escape and the device back key both arrive as
/// BACK.
struct Keyboard {
    static constexpr std::uint32_t BACKSPACE = 8;
    static constexpr std::uint32_t TAB = 9;
    static constexpr std::uint32_t ENTER = 13;
    static constexpr std::uint32_t SPACE = 32;
    static constexpr std::uint32_t LEFT = 37;
    static constexpr std::uint32_t UP = 38;
    static constexpr std::uint32_t RIGHT = 39;
    static constexpr std::uint32_t DOWN = 40;
    static constexpr std::uint32_t A = 65;
    static constexpr std::uint32_t D = 68;
    static constexpr std::uint32_t S = 83;
    static constexpr std::uint32_t W = 87;
    static constexpr std::uint32_t BACK = 0x01000016;
    static constexpr std::uint32_t MENU = 0x01000012;
};

/// A key press or release, sent to the focused object (else the stage) and bubbling up to the
/// stage. Cancelable: preventDefault() on a BACK key stops the app's default back action.
/// A held key repeats as further keyDown events with `repeat` set.
class KeyboardEvent : public Event {
public:
    KeyboardEvent(std::string type, std::uint32_t keyCode, std::uint32_t charCode = 0,
                  bool repeat = false)
        : Event(std::move(type), true, true), keyCode(keyCode), charCode(charCode), repeat(repeat) {
    }

    std::uint32_t keyCode;
    std::uint32_t charCode;
    bool repeat;

    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";
};

} // namespace platform
