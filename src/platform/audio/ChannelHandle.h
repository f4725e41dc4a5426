#pragma once

#include <cstdint>

namespace platform {

/// One play of a sound: the mixer channel plus a serial unique to that play, so a completion or a
/// stop meant for an earlier play on the same channel never touches a later one.
struct ChannelHandle {
    int index = -1;
    std::uint64_t serial = 0;

    bool valid() const { return index >= 0 && serial != 0; }
    friend bool operator==(const ChannelHandle&, const ChannelHandle&) = default;
};

} // namespace platform
