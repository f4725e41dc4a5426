/*
 * Keeps a ticker listener alive just between the owner's arrival on the stage and its removal. Its
 * listeners capture `this` and the owner, so it must stay at one address, and be created before
 * the owner is added.
 */
#include "games/gorvix/views/StageFrameListener.h"

#include "platform/core/Scheduler.h"
#include "platform/display/DisplayObject.h"
#include "platform/ui/UIContext.h"

namespace gorvix {

using namespace platform;

StageFrameListener::StageFrameListener(DisplayObject& owner, std::function<void()> onFrame) {
    m_added = ScopedListener(owner, Event::ADDED_TO_STAGE, [this, &owner, onFrame](Event& e) {
        // Events whose target is another object, such as a child, must not start the frame work.
        if (e.target() != &owner)
            return;
        if (UIContext* ctx = UIContext::of(&owner))
            m_frame = ScopedListener(ctx->scheduler().ticker(), Event::ENTER_FRAME,
                                     [onFrame](Event&) { onFrame(); });
    });
    m_removed = ScopedListener(owner, Event::REMOVED_FROM_STAGE, [this, &owner](Event& e) {
        if (e.target() == &owner)
            m_frame.reset();
    });
}

} // namespace gorvix
