#pragma once

#include "mobile/components/spriteSheet/BaseSpriteSheet.h"
#include "platform/core/Scheduler.h"

#include <memory>
#include <optional>

namespace mobile {

class SheetFrameData;

/// Plays every frame of its atlas in document order, one per display frame, after an optional
/// start delay. `repeatCount` 0 loops for ever; any other value plays one pass, announces
/// "animEnd" and keeps the last frame on screen. It redraws only when the record to show is
/// another one than the record on screen, and follows the display frames only while playing.
/// An animation without frames (no atlas, an empty one, or one swapped for a shorter atlas
/// between two layout passes) draws nothing and stands still.
class AnimatedSpriteSheet : public BaseSpriteSheet {
public:
    static constexpr const char* ANIM_START = "animStart";
    static constexpr const char* ANIM_END = "animEnd";
    static constexpr const char* AUTO_PLAY_CHANGE = "autoPlayChange";
    static constexpr const char* START_DELAY_CHANGE = "startDelayChange";
    static constexpr const char* REPEAT_COUNT_CHANGE = "repeatCountChange";

    AnimatedSpriteSheet();
    ~AnimatedSpriteSheet() override;

    /// Ignored while playing or while a delayed start is pending.
    void play();
    /// Cancels a pending start and stops following the display frames.
    void stop();
    /// Stops and goes back to frame 0.
    void reset();

    bool autoPlay() const { return m_autoPlay; }
    void setAutoPlay(bool a) { setProperty(m_autoPlay, a, AUTO_PLAY_CHANGE); }
    /// Milliseconds between play() and the first frame.
    unsigned startDelay() const { return m_startDelay; }
    void setStartDelay(unsigned ms) { setProperty(m_startDelay, ms, START_DELAY_CHANGE); }
    unsigned repeatCount() const { return m_repeatCount; }
    void setRepeatCount(unsigned n) { setProperty(m_repeatCount, n, REPEAT_COUNT_CHANGE); }

    bool playing() const { return m_playing; }
    bool startPending() const { return m_pending.has_value(); }
    std::size_t frameIndex() const { return m_frameIndex; }

    /// The loop whose display frames and delays drive the animation; by default the one of the
    /// stage the component is on.
    void setScheduler(platform::Scheduler* scheduler) { m_scheduler = scheduler; }

    /// Stops, forgets the frame on screen, then disposes a disposable atlas.
    void dispose() override;

    std::string styleTypeName() const override { return "AnimatedSpriteSheet"; }

protected:
    void measure() override;
    void updateSpriteSheet(double unscaledWidth, double unscaledHeight) override;

private:
    platform::Scheduler* scheduler() const;
    void beginPlaying();
    void listen(bool on);
    void onFrame();
    void drawCurrentFrame();

    bool m_autoPlay = false;
    bool m_playing = false;
    unsigned m_startDelay = 0;
    unsigned m_repeatCount = 0;
    std::size_t m_frameIndex = 0;
    std::shared_ptr<const SheetFrameData> m_lastDrawn;
    std::optional<platform::Scheduler::TaskId> m_pending;
    platform::Scheduler* m_pendingOn = nullptr;
    platform::Scheduler* m_scheduler = nullptr;
    platform::ScopedListener m_frameListener;
};

} // namespace mobile
