#pragma once

#include <memory>
#include <string>

namespace platform {

/// A decoded sound asset. One instance per asset is shared by every play of it; a backend only
/// plays the sounds it made itself.
class Sound {
public:
    Sound(std::string asset, double lengthMs) : m_asset(std::move(asset)), m_lengthMs(lengthMs) {}
    virtual ~Sound() = default;
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    const std::string& asset() const { return m_asset; }
    /// Length of one pass, in milliseconds.
    double lengthMs() const { return m_lengthMs; }

private:
    std::string m_asset;
    double m_lengthMs;
};

using SoundPtr = std::shared_ptr<const Sound>;

} // namespace platform
