/*
 * Steps through an atlas one record per display frame. play() starts at once or after a timeout;
 * beginPlaying() just raises the flag and invalidates, and the next display pass reaches
 * updateSpriteSheet(), which hooks onFrame() to the ticker. onFrame() shows the record at
 * m_frameIndex and then moves the index on, so between ticks it names the frame to show next.
 * stop() drops both the timeout and the listener, which the destructor relies on because both
 * callbacks hold this.
 */
#include "mobile/components/spriteSheet/AnimatedSpriteSheet.h"

#include "mobile/components/spriteSheet/FramePlacement.h"
#include "mobile/components/spriteSheet/SpriteSheetData.h"
#include "platform/display/Stage.h"
#include "platform/ui/UIContext.h"

namespace mobile {

AnimatedSpriteSheet::AnimatedSpriteSheet() = default;

AnimatedSpriteSheet::~AnimatedSpriteSheet() {
    stop();
}

platform::Scheduler* AnimatedSpriteSheet::scheduler() const {
    if (m_scheduler)
        return m_scheduler;
    if (platform::UIContext* ctx = context())
        return &ctx->scheduler();
    if (platform::Stage* s = stage())
        return s->scheduler();
    return nullptr;
}

void AnimatedSpriteSheet::play() {
    if (m_playing || m_pending)
        return;
    platform::Scheduler* loop = scheduler();
    if (m_startDelay > 0 && loop) {
        // The loop is kept with the task id because scheduler() may answer differently by the time
        // stop() has to cancel.
        m_pendingOn = loop;
        m_pending = loop->setTimeout(m_startDelay, [this] {
            m_pending.reset();
            beginPlaying();
        });
        return;
    }
    // Without a loop there is no clock to wait on: the animation starts at once.
    beginPlaying();
}

void AnimatedSpriteSheet::beginPlaying() {
    m_playing = true;
    m_pending.reset();
    invalidateProperties();
    invalidateDisplayList();
    dispatchEvent(platform::Event(ANIM_START));
}

void AnimatedSpriteSheet::stop() {
    if (m_pending && m_pendingOn)
        m_pendingOn->cancel(*m_pending);
    m_pending.reset();
    listen(false);
    m_playing = false;
}

void AnimatedSpriteSheet::reset() {
    stop();
    m_frameIndex = 0;
}

void AnimatedSpriteSheet::dispose() {
    stop();
    m_lastDrawn.reset();
    BaseSpriteSheet::dispose();
}

void AnimatedSpriteSheet::listen(bool on) {
    if (!on) {
        m_frameListener.reset();
        return;
    }
    if (m_frameListener.active())
        return;
    // With no loop nothing is hooked; later display passes try again as long as m_playing holds.
    if (platform::Scheduler* loop = scheduler())
        m_frameListener = platform::ScopedListener(loop->ticker(), platform::Event::ENTER_FRAME,
                                                   [this](platform::Event&) { onFrame(); });
}

void AnimatedSpriteSheet::updateSpriteSheet(double, double) {
    if (spriteSheetDirty()) {
        if (!m_playing && !m_pending)
            stop();
        // New data or a new scale: whatever is on screen is stale, even when the next record
        // happens to be the same one.
        m_lastDrawn.reset();
        // A sheet already playing carries on from frame 0: play() returns early and listen() below
        // keeps its listener.
        m_frameIndex = 0;
        if (m_autoPlay)
            play();
        else
            drawCurrentFrame();
    }
    listen(m_playing);
}

void AnimatedSpriteSheet::onFrame() {
    if (!m_playing) {
        stop();
        return;
    }
    const std::size_t count = data() ? data()->totalFrames() : 0;
    if (count == 0)
        return;
    drawCurrentFrame();
    ++m_frameIndex;
    // With 3 records, three ticks show 0, 1 and 2, and the third also wraps the index to 0 and
    // ends the pass.
    if (m_frameIndex >= count) {
        m_frameIndex = 0;
        if (m_repeatCount != 0) {
            // Stopping comes before the event so that an ANIM_END handler can call play(), which
            // is ignored while m_playing is set.
            stop();
            dispatchEvent(platform::Event(ANIM_END));
        }
    }
}

void AnimatedSpriteSheet::drawCurrentFrame() {
    if (!data())
        return;
    const auto& frames = data()->frames();
    if (frames.empty())
        return;
    // An atlas swapped for a shorter one before the layout pass caught up.
    if (m_frameIndex >= frames.size())
        m_frameIndex = 0;
    const auto& record = frames[m_frameIndex];
    // Records are compared by pointer. Without a picture m_lastDrawn stays as it was, so the next
    // tick tries again.
    if (!data()->bitmapData() || record == m_lastDrawn)
        return;
    graphics().clear();
    drawFrame(graphics(), data()->bitmapData(), *record, {0, 0}, scaleX(), scaleY());
    m_lastDrawn = record;
}

void AnimatedSpriteSheet::measure() {
    if (spriteSheetDirty() || ratioChanged())
        setMeasuredSize(maxSymbolWidth() * scaleX(), maxSymbolHeight() * scaleY());
}

} // namespace mobile
