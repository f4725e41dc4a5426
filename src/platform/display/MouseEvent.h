#pragma once

#include "platform/core/Event.h"

namespace platform {

class DisplayObject;

/// Mouse-style pointer events; the primary touch point sends them too.
class MouseEvent : public Event {
public:
    MouseEvent(std::string type, double stageX, double stageY, double localX, double localY,
               bool buttonDown, bool bubbles = true)
        : Event(std::move(type), bubbles), stageX(stageX), stageY(stageY), localX(localX),
          localY(localY), buttonDown(buttonDown) {}

    double stageX, stageY;
    double localX, localY;
    bool buttonDown;
    /// For roll-over/out: the object the pointer came from or went to (may be null).
    DisplayObject* relatedObject = nullptr;
    /// For the wheel: the notches turned, positive away from the user (content moves down).
    double delta = 0;

    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* MOUSE_MOVE = "mouseMove";
    static constexpr const char* CLICK = "click";
    /// Bubbling, to the object under the pointer.
    static constexpr const char* MOUSE_WHEEL = "mouseWheel";
    /// Not bubbling: sent to each object the pointer enters or leaves.
    static constexpr const char* ROLL_OVER = "rollOver";
    static constexpr const char* ROLL_OUT = "rollOut";
};

} // namespace platform
