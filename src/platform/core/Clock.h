#pragma once

#include <cstdint>

namespace platform {

/// The only source of time in the game. `nowMs` is a monotonic count of milliseconds (the
/// game's "timer"); `epochMs` is calendar time for dates that are stored.
class IClock {
public:
    virtual ~IClock() = default;
    virtual std::int64_t nowMs() const = 0;
    virtual std::int64_t epochMs() const = 0;
    /// `nowMs` with its fraction: what time-based motion reads, so that two frames never look
    /// the same length to the game only because whole milliseconds were cut off.
    virtual double exactMs() const { return static_cast<double>(nowMs()); }
};

/// Real time: milliseconds since the clock was made, and the system's calendar time.
class SystemClock final : public IClock {
public:
    SystemClock();
    std::int64_t nowMs() const override;
    std::int64_t epochMs() const override;
    double exactMs() const override;

private:
    std::int64_t m_startNs;
};

/// Time that moves only when a test (or a headless replay) moves it. Fractions of a millisecond
/// accumulate so that 60 frames of 1000/60 ms make exactly one second.
class ManualClock final : public IClock {
public:
    explicit ManualClock(double startMs = 0, std::int64_t epochStartMs = 1'800'000'000'000)
        : m_nowMs(startMs), m_epochStartMs(epochStartMs) {}

    std::int64_t nowMs() const override { return static_cast<std::int64_t>(m_nowMs + 1e-9); }
    std::int64_t epochMs() const override { return m_epochStartMs + nowMs(); }
    double exactNowMs() const { return m_nowMs; }
    double exactMs() const override { return m_nowMs; }

    void advance(double ms) { m_nowMs += ms; }
    void set(double ms) { m_nowMs = ms; }

private:
    double m_nowMs;
    std::int64_t m_epochStartMs;
};

} // namespace platform
