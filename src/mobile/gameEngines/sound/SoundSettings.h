#pragma once

#include <functional>

namespace mobile {

/// The two user settings the sound player reads: music on, sound effects on. Either getter may be
/// missing, which reads as "off" (no settings source means every volume is 0).
struct SoundSettings {
    std::function<bool()> music;
    std::function<bool()> fx;
};

} // namespace mobile
