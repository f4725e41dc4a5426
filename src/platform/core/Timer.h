#pragma once

#include "platform/core/EventDispatcher.h"

#include <memory>

namespace platform {

class Scheduler;

/// A timer event; "timer" on each tick and "timerComplete" after the last of a limited count.
class TimerEvent : public Event {
public:
    using Event::Event;
    static constexpr const char* TIMER = "timer";
    static constexpr const char* TIMER_COMPLETE = "timerComplete";
};

/// A repeating timer. start() waits a full delay before the first tick, also after a stop;
/// stop() keeps currentCount, reset() stops and sets it back to 0. A repeat count of 0 ticks for
/// ever; otherwise the timer stops itself after that many ticks and sends "timerComplete".
/// Ticks missed while the loop was held up are dropped, never burst out at once.
class Timer : public EventDispatcher {
public:
    Timer(Scheduler& scheduler, double delayMs, int repeatCount = 0);
    ~Timer() override;

    void start();
    void stop();
    void reset();

    bool running() const { return m_running; }
    int currentCount() const { return m_currentCount; }
    int repeatCount() const { return m_repeatCount; }
    void setRepeatCount(int count) { m_repeatCount = count; }
    double delay() const { return m_delay; }
    /// A running timer restarts its wait with the new delay.
    void setDelay(double delayMs);

private:
    friend class Scheduler;
    /// Called by the scheduler when the clock passes the due time.
    void fire(double now);

    Scheduler& m_scheduler;
    double m_delay;
    int m_repeatCount;
    int m_currentCount = 0;
    bool m_running = false;
    double m_due = 0;
};

} // namespace platform
