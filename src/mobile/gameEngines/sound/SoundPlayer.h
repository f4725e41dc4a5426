#pragma once

#include "mobile/gameEngines/sound/ISoundPlayer.h"
#include "mobile/gameEngines/sound/SoundSettings.h"
#include "platform/audio/IAudioBackend.h"
#include "platform/core/EventDispatcher.h"

#include <cstddef>
#include <functional>
#include <set>
#include <vector>

namespace mobile {

/// Plays music and effects on records in two lists with fixed limits, pauses and resumes them by
/// position, mutes whole components and takes every volume (0 or 1) from the user's settings.
/// Endless loops are restarted on each completion rather than left to the backend's repeat, so a
/// loop paused half-way resumes there and then starts again from its beginning.
class SoundPlayer final : public ISoundPlayer {
public:
    static constexpr unsigned MAX_MUSIC_CHANNELS = 4;
    static constexpr unsigned MAX_FX_CHANNELS = 8;
    /// The settings notices it follows on the shared dispatcher.
    static constexpr const char* MUSIC_CHANGE = "musicChange";
    static constexpr const char* FX_CHANGE = "fxChange";

    SoundPlayer(platform::IAudioBackend& audio, platform::EventDispatcher& shared,
                SoundSettings settings = {});
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;
    ~SoundPlayer() override;

    /// The settings source is injected after creation; until then every volume is 0.
    void setSettings(SoundSettings settings);

    void pauseSound() override;
    void unpauseSound() override;
    void setComponentMuteFlag(const std::string& component, bool mute) override;
    bool getComponentMuteFlag(const std::string& component) const override;

    bool isMusicMuted() const override;
    void playMusic(const std::string& component, const std::string& id, const SoundAsset& sound,
                   std::int32_t loops) override;
    void stopMusic(const std::optional<std::string>& component,
                   const std::optional<std::string>& id = std::nullopt) override;

    bool isFXMuted() const override;
    void playFX(const std::string& component, const std::string& id, const SoundAsset& sound,
                std::int32_t loops) override;
    void stopFX(const std::optional<std::string>& component,
                const std::optional<std::string>& id = std::nullopt) override;

    bool isSoundStopped() const override { return m_soundStopped; }

    double getMusicVolumeForComponent(const std::string& component) const;
    double getFxVolumeForComponent(const std::string& component) const;

    void onMusicChange();
    void onFXChange();

    /// Records held in each list, waiting and channel-less ones included (the limits count them).
    std::size_t musicChannelCount() const { return m_musicChannels.size(); }
    std::size_t fxChannelCount() const { return m_fxChannels.size(); }

private:
    struct ChannelInfo {
        std::string component;
        std::string id;
        platform::SoundPtr sound;
        std::optional<platform::ChannelHandle> channel;
        std::int32_t loops = 0;
        /// NaN while playing; where to resume while paused or waiting to start.
        double position;
    };
    using ChannelList = std::vector<ChannelInfo>;
    using VolumeOf = double (SoundPlayer::*)(const std::string&) const;

    void startRequest(ChannelList& list, unsigned limit, VolumeOf volumeOf,
                      const std::string& component, const std::string& id, const SoundAsset& sound,
                      std::int32_t loops);
    void playChannel(ChannelInfo& record, double volume);
    void onComplete(ChannelList& list, VolumeOf volumeOf, platform::ChannelHandle channel);
    void forEachMatchingChannel(ChannelList& list, const std::optional<std::string>& component,
                                const std::optional<std::string>& id);
    void stopChannel(ChannelInfo& record);
    void pauseList(ChannelList& list);
    void unpauseList(ChannelList& list, VolumeOf volumeOf);
    void applyVolumes(ChannelList& list, VolumeOf volumeOf, const std::string* component);

    platform::IAudioBackend& m_audio;
    ChannelList m_musicChannels;
    ChannelList m_fxChannels;
    std::set<std::string, std::less<>> m_muteComponents;
    SoundSettings m_settings;
    bool m_soundStopped = false;
    platform::ScopedListener m_completeListener;
    platform::ScopedListener m_musicChangeListener;
    platform::ScopedListener m_fxChangeListener;
};

} // namespace mobile
