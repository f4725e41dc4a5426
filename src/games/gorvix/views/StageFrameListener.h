#pragma once

#include "platform/core/EventDispatcher.h"

#include <functional>

namespace platform {
class DisplayObject;
}

namespace gorvix {

/// Runs a screen's per-frame work on every display frame while the screen is on the stage, for
/// screens whose decoration lives for as long as they exist rather than while active.
class StageFrameListener {
public:
    StageFrameListener(platform::DisplayObject& owner, std::function<void()> onFrame);

private:
    platform::ScopedListener m_added, m_removed, m_frame;
};

} // namespace gorvix
