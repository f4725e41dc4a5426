/*
 * Keeps a timer's due time and count, while the scheduler decides when to call fire(). The timer
 * is registered there only while running and must be destroyed before its scheduler, which its
 * destructor calls.
 */
#include "platform/core/Timer.h"

#include "platform/core/Scheduler.h"

namespace platform {

Timer::Timer(Scheduler& scheduler, double delayMs, int repeatCount)
    : m_scheduler(scheduler), m_delay(delayMs), m_repeatCount(repeatCount) {}

Timer::~Timer() {
    m_scheduler.removeTimer(this);
}

void Timer::start() {
    if (m_running)
        return;
    m_running = true;
    m_due = static_cast<double>(m_scheduler.now()) + m_delay;
    m_scheduler.addTimer(this);
}

void Timer::stop() {
    m_running = false;
    m_scheduler.removeTimer(this);
}

void Timer::reset() {
    stop();
    m_currentCount = 0;
}

void Timer::setDelay(double delayMs) {
    m_delay = delayMs;
    if (m_running)
        m_due = static_cast<double>(m_scheduler.now()) + m_delay;
}

void Timer::fire(double now) {
    ++m_currentCount;
    // Counting from the old due time avoids drift: with a delay of 100, due 200 and now 230 give
    // 300. At now 450, 300 has passed too, so the next is 550.
    m_due += m_delay;
    if (m_due <= now)
        m_due = now + m_delay;
    bool last = m_repeatCount > 0 && m_currentCount >= m_repeatCount;
    if (last)
        stop();
    // A listener may destroy this timer, so no member is touched after the tick until the token is
    // checked.
    std::weak_ptr<const bool> life = lifeToken();
    TimerEvent tick(TimerEvent::TIMER);
    dispatchEvent(tick);
    if (last && !life.expired()) {
        TimerEvent done(TimerEvent::TIMER_COMPLETE);
        dispatchEvent(done);
    }
}

} // namespace platform
