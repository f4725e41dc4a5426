#pragma once

#include <cmath>
#include <cstdint>

namespace platform {

/// When and from where a play started; the mixer reports no position of its own, so both
/// backends derive it from the clock. Like the mixer, a repeat replays from the start position.
struct PlayTiming {
    double startMs = 0;
    std::int64_t startedAt = 0;
    int loops = 0;
    double lengthMs = 0;

    /// Milliseconds into the sound at clock time `now`; it stays at the end once the last pass
    /// is over.
    double positionAt(std::int64_t now) const {
        double pass = lengthMs - startMs;
        double elapsed = static_cast<double>(now - startedAt);
        if (pass <= 0)
            return lengthMs;
        if (loops >= 0 && elapsed >= pass * (loops + 1))
            return lengthMs;
        return startMs + std::fmod(elapsed, pass);
    }

    /// Clock time at which a play that does not repeat for ever ends; -1 for an endless one.
    std::int64_t endsAt() const {
        if (loops < 0)
            return -1;
        double total = (lengthMs - startMs) * (loops + 1);
        return startedAt + static_cast<std::int64_t>(std::ceil(total));
    }
};

} // namespace platform
