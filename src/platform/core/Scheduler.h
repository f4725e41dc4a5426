#pragma once

#include "platform/core/Clock.h"
#include "platform/core/EventDispatcher.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

class Timer;

/// The main loop's clockwork: work posted from callbacks (file reads, network and sound
/// completions) runs on the next loop turn, never inside the call that posted it; one-shot delays
/// and repeating timers run when the clock reaches them; call-later work and the "enterFrame"
/// broadcast run once per display frame.
class Scheduler {
public:
    using Task = std::function<void()>;
    using TaskId = std::uint64_t;
    /// The life token of whoever the work belongs to (EventDispatcher::lifeToken()): once it
    /// has expired the work is dropped instead of run.
    using Owner = std::weak_ptr<const bool>;

    static constexpr int FRAME_RATE = 60;
    static constexpr double FRAME_MS = 1000.0 / FRAME_RATE;

    explicit Scheduler(IClock& clock) : m_clock(clock) {}
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    IClock& clock() const { return m_clock; }
    std::int64_t now() const { return m_clock.nowMs(); }

    /// Runs on the next loop turn.
    void post(Task task);
    /// Runs at the start of the next display frame.
    void callLater(Task task);
    /// Runs once the next display frame has been drawn and shown: for work the screen does not
    /// need to be seen (decoding its music), so that it does not hold back the picture.
    void afterFrame(Owner owner, Task task);
    /// Runs once, `delayMs` from now; cancel() before that stops it.
    TaskId setTimeout(double delayMs, Task task);
    bool cancel(TaskId id);
    /// The same, for work that belongs to `owner` and goes with it.
    void post(Owner owner, Task task);
    void callLater(Owner owner, Task task);
    TaskId setTimeout(Owner owner, double delayMs, Task task);

    /// Loop turn: posted work first, then due delays and timers.
    void runDue();
    /// Display frame: call-later work, then "enterFrame" on the ticker.
    void frame();
    /// The frame has been drawn: runs the after-frame work queued before it.
    void frameDrawn();
    /// Display objects and the world listen here for "enterFrame".
    EventDispatcher& ticker() { return m_ticker; }
    std::uint64_t frameCount() const { return m_frameCount; }

    /// True when posted or call-later work is waiting.
    bool hasPendingWork() const { return !m_posted.empty() || !m_callLater.empty(); }
    /// Milliseconds until the next delay or timer is due; -1 when none is waiting.
    std::int64_t msUntilNextDue() const;

private:
    friend class Timer;
    struct TimerSlot {
        Timer* timer;
    };
    struct Timeout {
        double due;
        Task task;
        std::optional<Owner> owner;
        bool dropped() const { return owner && owner->expired(); }
    };
    static Task owned(Owner owner, Task task);
    void dropOrphans();
    void addTimer(Timer* timer);
    void removeTimer(Timer* timer);

    IClock& m_clock;
    EventDispatcher m_ticker;
    std::deque<Task> m_posted;
    std::deque<Task> m_callLater;
    std::deque<Task> m_afterFrame;
    std::map<TaskId, Timeout> m_timeouts;
    TaskId m_nextTaskId = 1;
    std::vector<std::shared_ptr<TimerSlot>> m_timers;
    std::uint64_t m_frameCount = 0;
};

/// Steps a headless loop by one display frame on a manual clock.
void stepFrame(Scheduler& scheduler, ManualClock& clock);
/// Steps `frames` display frames.
void stepFrames(Scheduler& scheduler, ManualClock& clock, int frames);
/// Steps frames until at least `ms` milliseconds have passed.
void stepFor(Scheduler& scheduler, ManualClock& clock, double ms);

} // namespace platform
