/*
 * Reads elapsed time from the steady clock, which changes to the system's date cannot disturb, and
 * calendar time from the system clock.
 */
#include "platform/core/Clock.h"

#include <chrono>

namespace platform {

namespace {
std::int64_t steadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace

SystemClock::SystemClock() : m_startNs(steadyNs()) {}

std::int64_t SystemClock::nowMs() const {
    // Whole milliseconds are cut, not rounded: 1,999,999 ns gives 1 here and 1.999999 from
    // exactMs.
    return (steadyNs() - m_startNs) / 1'000'000;
}

double SystemClock::exactMs() const {
    return static_cast<double>(steadyNs() - m_startNs) / 1e6;
}

std::int64_t SystemClock::epochMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace platform
