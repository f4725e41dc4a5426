#pragma once

#include <cmath>
#include <cstdint>

namespace platform {

/// When and from where a play started; the mixer reports no position of its own, so both
/// backends derive it from the clock.
struct PlayTiming {
    double startMs = 0;
    std::int64_t startedAt = 0;
    int loops = 0;
    double lengthMs = 0;

    /// Milliseconds into the sound at clock time `now`: a repeating play wraps around, a single
    /// one stops at the end.
    double positionAt(std::int64_t now) const {
        double at = startMs + static_cast<double>(now - startedAt);
        if (lengthMs <= 0)
            return 0;
        if (loops != 0 && at >= lengthMs) {
            // Repeats always start from the beginning of the sound.
            double first = lengthMs - startMs;
            double since = static_cast<double>(now - startedAt) - first;
            if (loops > 0 && since >= lengthMs * loops)
                return lengthMs;
            return std::fmod(since, lengthMs);
        }
        return std::fmin(at, lengthMs);
    }

    /// Clock time at which a play that does not repeat for ever ends; -1 for an endless one.
    std::int64_t endsAt() const {
        if (loops < 0)
            return -1;
        double total = (lengthMs - startMs) + lengthMs * loops;
        return startedAt + static_cast<std::int64_t>(std::ceil(total));
    }
};

} // namespace platform
