#pragma once

#include "mobile/gameEngines/sound/SoundAsset.h"

#include <cstdint>
#include <optional>
#include <string>

namespace mobile {

/// The app's one sound service. Every sound plays on a record named by a component (the part of
/// the app that owns it) and an id inside it; each owner stops only its own.
class ISoundPlayer {
public:
    virtual ~ISoundPlayer() = default;

    /// Stops every record, keeping its position; sounds requested meanwhile wait.
    virtual void pauseSound() = 0;
    /// Resumes every record that holds a position.
    virtual void unpauseSound() = 0;
    /// A muted component's sounds play on at volume 0.
    virtual void setComponentMuteFlag(const std::string& component, bool mute) = 0;
    virtual bool getComponentMuteFlag(const std::string& component) const = 0;

    virtual bool isMusicMuted() const = 0;
    /// `loops` below 0 repeats without end, 0 plays once.
    virtual void playMusic(const std::string& component, const std::string& id,
                           const SoundAsset& sound, std::int32_t loops) = 0;
    /// Stops the music records of the component (every one when it is none) with that id (any id
    /// when it is none).
    virtual void stopMusic(const std::optional<std::string>& component,
                           const std::optional<std::string>& id = std::nullopt) = 0;

    virtual bool isFXMuted() const = 0;
    virtual void playFX(const std::string& component, const std::string& id,
                        const SoundAsset& sound, std::int32_t loops) = 0;
    virtual void stopFX(const std::optional<std::string>& component,
                        const std::optional<std::string>& id = std::nullopt) = 0;

    /// True between pauseSound and unpauseSound: requests made now only wait for the resume.
    virtual bool isSoundStopped() const = 0;
};

} // namespace mobile
