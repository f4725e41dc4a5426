#pragma once

#include "platform/core/Event.h"

namespace platform {

/// A touch point's begin, move and end, and the tap that a begin and end on the same object
/// make. The mouse is touch point 0. Coordinates are in stage space and in the target's space.
class TouchEvent : public Event {
public:
    TouchEvent(std::string type, int touchPointID, double stageX, double stageY, double localX,
               double localY, bool isPrimaryTouchPoint, bool bubbles = true)
        : Event(std::move(type), bubbles), touchPointID(touchPointID), stageX(stageX),
          stageY(stageY), localX(localX), localY(localY), isPrimaryTouchPoint(isPrimaryTouchPoint) {
    }

    int touchPointID;
    double stageX, stageY;
    double localX, localY;
    bool isPrimaryTouchPoint;

    static constexpr const char* TOUCH_BEGIN = "touchBegin";
    static constexpr const char* TOUCH_MOVE = "touchMove";
    static constexpr const char* TOUCH_END = "touchEnd";
    static constexpr const char* TOUCH_TAP = "touchTap";
    /// Not bubbling: sent to each object the pressed point enters or leaves.
    static constexpr const char* TOUCH_ROLL_OVER = "touchRollOver";
    static constexpr const char* TOUCH_ROLL_OUT = "touchRollOut";
};

} // namespace platform
