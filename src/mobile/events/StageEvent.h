#pragma once

#include "mobile/events/IStageOrientation.h"
#include "platform/core/Event.h"
#include "platform/core/EventDispatcher.h"

namespace mobile {

/// Orientation and foreground/background notices of the application shell, carrying the stage
/// (the root of the display tree). Never bubbles, never cancelable. The orientations are read
/// from the stage when asked; a stage that cannot rotate answers ORIENTATION_DEFAULT.
class StageEvent : public platform::Event {
public:
    static constexpr const char* ORIENTATION_CHANGE = "orientationChange";
    static constexpr const char* APPLICATION_ACTIVATE = "applicationActivate";
    static constexpr const char* APPLICATION_DEACTIVATE = "applicationDeactivate";
    static constexpr const char* ORIENTATION_DEFAULT = "default";

    StageEvent(std::string type, platform::EventDispatcher* stage)
        : platform::Event(std::move(type), false, false), m_stage(stage) {}

    platform::EventDispatcher* stage() const { return m_stage; }
    std::string orientation() const {
        auto* o = dynamic_cast<const IStageOrientation*>(m_stage);
        return o ? o->orientation() : ORIENTATION_DEFAULT;
    }
    std::string deviceOrientation() const {
        auto* o = dynamic_cast<const IStageOrientation*>(m_stage);
        return o ? o->deviceOrientation() : ORIENTATION_DEFAULT;
    }

private:
    platform::EventDispatcher* m_stage;
};

} // namespace mobile
