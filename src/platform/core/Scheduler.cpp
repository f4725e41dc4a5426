/*
 * Runs queued work, delays and timers on the thread that calls it, driven by a clock it only
 * reads. A loop turn calls runDue(), a display frame calls frame(), and frameDrawn() follows once
 * the picture is out. Tasks may queue, cancel or stop other work while they run, so each queue is
 * detached, counted or searched afresh before control passes to a task.
 */
#include "platform/core/Scheduler.h"

#include "platform/core/Timer.h"

#include <algorithm>
#include <limits>

namespace platform {

Scheduler::~Scheduler() {
    for (auto& slot : m_timers)
        slot->timer = nullptr;
}

void Scheduler::post(Task task) {
    m_posted.push_back(std::move(task));
}

void Scheduler::callLater(Task task) {
    m_callLater.push_back(std::move(task));
}

Scheduler::TaskId Scheduler::setTimeout(double delayMs, Task task) {
    TaskId id = m_nextTaskId++;
    // A negative delay counts as 0, which still waits for a runDue() call.
    m_timeouts.emplace(id, Timeout{static_cast<double>(now()) + std::max(0.0, delayMs),
                                   std::move(task), std::nullopt});
    return id;
}

bool Scheduler::cancel(TaskId id) {
    return m_timeouts.erase(id) > 0;
}

// The owner is checked when the task's turn comes, not when it is queued. Until then the wrapper
// keeps alive whatever the task captured.
Scheduler::Task Scheduler::owned(Owner owner, Task task) {
    return [owner = std::move(owner), task = std::move(task)] {
        if (!owner.expired())
            task();
    };
}

void Scheduler::post(Owner owner, Task task) {
    post(owned(std::move(owner), std::move(task)));
}

void Scheduler::callLater(Owner owner, Task task) {
    callLater(owned(std::move(owner), std::move(task)));
}

Scheduler::TaskId Scheduler::setTimeout(Owner owner, double delayMs, Task task) {
    TaskId id = setTimeout(delayMs, std::move(task));
    // The owner is stored beside the task instead of wrapped round it, so that dropOrphans() and
    // msUntilNextDue() can see that the delay is dead without running it.
    m_timeouts.at(id).owner = std::move(owner);
    return id;
}

void Scheduler::dropOrphans() {
    // Dropped delays must not keep what their work holds alive, nor wake the loop.
    std::erase_if(m_timeouts, [](const auto& entry) { return entry.second.dropped(); });
}

void Scheduler::addTimer(Timer* timer) {
    for (auto& slot : m_timers)
        if (slot->timer == timer)
            return;
    m_timers.push_back(std::make_shared<TimerSlot>(TimerSlot{timer}));
}

void Scheduler::removeTimer(Timer* timer) {
    for (auto it = m_timers.begin(); it != m_timers.end(); ++it) {
        // The slot is shared with the snapshot in runDue(). Clearing the pointer before erasing
        // tells that snapshot to skip a timer that may be about to be destroyed.
        if ((*it)->timer == timer) {
            (*it)->timer = nullptr;
            m_timers.erase(it);
            return;
        }
    }
}

void Scheduler::runDue() {
    // Only work that was posted before this turn runs now; work it posts waits for the next.
    size_t posted = m_posted.size();
    // The second test covers a task that calls runDue() itself and drains the queue.
    for (size_t i = 0; i < posted && !m_posted.empty(); ++i) {
        Task task = std::move(m_posted.front());
        m_posted.pop_front();
        task();
    }

    dropOrphans();
    double t = static_cast<double>(now());
    TaskId lastId = m_nextTaskId;
    // Each round searches again, because the task just run may have cancelled or added delays. Ids
    // at or above lastId were handed out during this loop and wait for the next turn, so a task
    // that keeps setting zero delays cannot hold the loop. Equal due times run in id order: ids 1,
    // 2, 3 due at 50, 30, 30 run as 2, 3, 1.
    for (;;) {
        auto due = m_timeouts.end();
        for (auto it = m_timeouts.begin(); it != m_timeouts.end(); ++it) {
            if (it->first < lastId && it->second.due <= t &&
                (due == m_timeouts.end() || it->second.due < due->second.due))
                due = it;
        }
        if (due == m_timeouts.end())
            break;
        // An earlier task in this loop may have ended the owner's life since dropOrphans() ran.
        bool dropped = due->second.dropped();
        Task task = std::move(due->second.task);
        m_timeouts.erase(due);
        if (!dropped)
            task();
    }

    // A timer destroyed or stopped by another's listener is skipped; one started there waits.
    auto snapshot = m_timers;
    for (auto& slot : snapshot) {
        if (slot->timer && slot->timer->m_running && slot->timer->m_due <= t)
            slot->timer->fire(t);
    }
}

void Scheduler::afterFrame(Owner owner, Task task) {
    m_afterFrame.push_back(owned(std::move(owner), std::move(task)));
}

void Scheduler::frameDrawn() {
    if (m_afterFrame.empty())
        return;
    // Swapped out first, so work queued by one of these tasks waits for the next drawn frame.
    std::deque<Task> tasks;
    tasks.swap(m_afterFrame);
    for (auto& task : tasks)
        task();
}

void Scheduler::frame() {
    ++m_frameCount;
    // Most frames have no call-later work, and an empty local queue would still cost an
    // allocation each frame.
    if (!m_callLater.empty()) {
        std::deque<Task> tasks;
        tasks.swap(m_callLater);
        for (auto& task : tasks)
            task();
    }
    Event enterFrame(Event::ENTER_FRAME);
    m_ticker.dispatchEvent(enterFrame);
}

std::int64_t Scheduler::msUntilNextDue() const {
    double best = std::numeric_limits<double>::infinity();
    for (const auto& [id, timeout] : m_timeouts)
        if (!timeout.dropped())
            best = std::min(best, timeout.due);
    for (const auto& slot : m_timers)
        if (slot->timer && slot->timer->m_running)
            best = std::min(best, slot->timer->m_due);
    if (best == std::numeric_limits<double>::infinity())
        return -1;
    // The fraction is cut off, so the loop wakes a little early, not late: due at 116.67 with the
    // clock at 100 gives 16. Overdue work gives 0.
    return std::max<std::int64_t>(0, static_cast<std::int64_t>(best) - now());
}

void stepFrame(Scheduler& scheduler, ManualClock& clock) {
    // The clock moves first, so that work falling due within this frame runs before its
    // "enterFrame".
    clock.advance(Scheduler::FRAME_MS);
    scheduler.runDue();
    scheduler.frame();
    scheduler.frameDrawn();
}

void stepFrames(Scheduler& scheduler, ManualClock& clock, int frames) {
    for (int i = 0; i < frames; ++i)
        stepFrame(scheduler, clock);
}

void stepFor(Scheduler& scheduler, ManualClock& clock, double ms) {
    double end = clock.exactNowMs() + ms;
    // The small tolerance keeps rounding in the summed frame times from adding a frame: 50 ms
    // takes 3 frames, 20 ms takes 2.
    while (clock.exactNowMs() + 1e-9 < end)
        stepFrame(scheduler, clock);
}

} // namespace platform
