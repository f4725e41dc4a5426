#pragma once

#include "platform/core/Event.h"

namespace gorvix {

/// A pad's move, with the touch point that caused it (0 for the mouse).
class GamepadEvent : public platform::Event {
public:
    GamepadEvent(std::string type, int touchPointID, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable), m_touchPointID(touchPointID) {}

    int touchPointID() const { return m_touchPointID; }

private:
    int m_touchPointID;
};

} // namespace gorvix
