#pragma once

#include "mobile/QVAppNetwork/OfflineMark.h"

#include <cstdint>
#include <optional>
#include <string>

namespace mobile {

/// What the statistics call in flight carries: the session it was sent for, how many of its
/// records it delivers, its call id and the offline counters it delivers.
struct LogMark {
    std::optional<std::string> sid;
    /// The session object the call was sent for (0: none); matching on it rather than on the
    /// id keeps two sessions without ids apart.
    std::uint64_t session = 0;
    size_t posIdx = 0;
    std::optional<std::string> transaction;
    std::optional<OfflineMark> offline;

    bool isEmpty() const { return !sid && !offline; }
    void clear() { *this = LogMark(); }
};

} // namespace mobile
