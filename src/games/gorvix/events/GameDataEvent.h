#pragma once

#include "platform/core/Event.h"

namespace gorvix {

/// A settings change announced on the shared dispatcher; listeners read the new value from the
/// game data.
class GameDataEvent : public platform::Event {
public:
    static constexpr const char* FX_CHANGE = "fxChange";
    static constexpr const char* MUSIC_CHANGE = "musicChange";
    static constexpr const char* CONTROLLER_CHANGE = "controllerChange";

    explicit GameDataEvent(std::string type, bool bubbles = false)
        : platform::Event(std::move(type), bubbles, false) {}
};

} // namespace gorvix
