#pragma once

#include "mobile/gameEngines/tileLabyrinth/view/IVisual.h"

#include "platform/core/EventDispatcher.h"

#include <any>
#include <memory>
#include <string>

namespace mobile {

class IVisualEffect;

/// The sprite of one piece (or one effect) as the engine sees it: it is told which animation to
/// show by state name and announces "animEnd" when a non-looping animation reaches its last
/// frame. The events live on a dispatcher the visual hands out, so a display-node visual can
/// use its own.
class IGameVisual : public IVisual {
public:
    static constexpr const char* ANIM_END = "animEnd";

    /// Where "animEnd" is dispatched.
    virtual platform::EventDispatcher& events() = 0;
    /// Shows the animation of that state from its first frame, also when it is already shown.
    virtual void setAnimation(const std::string& name) = 0;
    /// Logical position in plane pixels, without the effect's offset.
    virtual double x() const = 0;
    virtual double y() const = 0;
    /// Offset added to the logical position when drawing (set by effects).
    virtual void setOffset(double dx, double dy) = 0;
    /// Holds the current frame.
    virtual void stop() = 0;
    virtual void setPause(bool paused) = 0;
    virtual std::shared_ptr<IVisualEffect> effect() const = 0;
    /// Stops the previous effect and starts this one.
    virtual void setEffect(std::shared_ptr<IVisualEffect> effect) = 0;
    virtual const std::any& userData() const = 0;
    virtual void setUserData(std::any data) = 0;
    virtual bool isDisposed() const = 0;
};

} // namespace mobile
