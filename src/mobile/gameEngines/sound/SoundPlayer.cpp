/*
 * Keeps one record for each accepted sound request and drives the audio backend from those
 * records. A request passes through startRequest to playChannel, which either starts it or, during
 * a pause, leaves it waiting; a completion from the backend restarts an endless loop or removes
 * the record. A record's position tells the two states apart: NaN while it plays, a number while
 * it is held for unpauseSound. Volumes are worked out afresh at each start, on a settings notice
 * and when a mute flag is set or cleared.
 */
#include "mobile/gameEngines/sound/SoundPlayer.h"

#include "platform/audio/AudioEvent.h"

#include <cmath>
#include <limits>

namespace mobile {

namespace {
// NaN equals nothing, itself included, so a test for it must use std::isnan and never ==.
constexpr double NOT_PAUSED = std::numeric_limits<double>::quiet_NaN();
}

SoundPlayer::SoundPlayer(platform::IAudioBackend& audio, platform::EventDispatcher& shared,
                         SoundSettings settings)
    : m_audio(audio), m_settings(std::move(settings)) {
    m_completeListener = platform::ScopedListener(
        m_audio, platform::AudioEvent::SOUND_COMPLETE, [this](platform::Event& e) {
            // Either list may own the channel, so both are searched; a list without it is left as
            // it is.
            auto channel = static_cast<platform::AudioEvent&>(e).channel();
            onComplete(m_musicChannels, &SoundPlayer::getMusicVolumeForComponent, channel);
            onComplete(m_fxChannels, &SoundPlayer::getFxVolumeForComponent, channel);
        });
    m_musicChangeListener = platform::ScopedListener(shared, MUSIC_CHANGE,
                                                     [this](platform::Event&) { onMusicChange(); });
    m_fxChangeListener =
        platform::ScopedListener(shared, FX_CHANGE, [this](platform::Event&) { onFXChange(); });
}

SoundPlayer::~SoundPlayer() {
    // Playing records are stopped through m_audio, so the backend must outlive the player.
    stopMusic(std::nullopt);
    stopFX(std::nullopt);
}

void SoundPlayer::setSettings(SoundSettings settings) {
    m_settings = std::move(settings);
}

bool SoundPlayer::isMusicMuted() const {
    // A missing settings callback counts as muted: records still start and hold their place, at
    // volume 0.
    return !m_settings.music || !m_settings.music();
}

bool SoundPlayer::isFXMuted() const {
    return !m_settings.fx || !m_settings.fx();
}

bool SoundPlayer::getComponentMuteFlag(const std::string& component) const {
    return m_muteComponents.count(component) != 0;
}

double SoundPlayer::getMusicVolumeForComponent(const std::string& component) const {
    return isMusicMuted() || getComponentMuteFlag(component) ? 0 : 1;
}

double SoundPlayer::getFxVolumeForComponent(const std::string& component) const {
    return isFXMuted() || getComponentMuteFlag(component) ? 0 : 1;
}

void SoundPlayer::playMusic(const std::string& component, const std::string& id,
                            const SoundAsset& sound, std::int32_t loops) {
    startRequest(m_musicChannels, MAX_MUSIC_CHANNELS, &SoundPlayer::getMusicVolumeForComponent,
                 component, id, sound, loops);
}

void SoundPlayer::playFX(const std::string& component, const std::string& id,
                         const SoundAsset& sound, std::int32_t loops) {
    startRequest(m_fxChannels, MAX_FX_CHANNELS, &SoundPlayer::getFxVolumeForComponent, component,
                 id, sound, loops);
}

void SoundPlayer::startRequest(ChannelList& list, unsigned limit, VolumeOf volumeOf,
                               const std::string& component, const std::string& id,
                               const SoundAsset& sound, std::int32_t loops) {
    // Held records are never displaced, whatever state they are in: the new request loses.
    if (list.size() >= limit || sound.empty())
        return;
    // Loading comes before the record is made, so a sound that cannot be loaded takes no place
    // under the limit.
    platform::SoundPtr playable = m_audio.load(std::string(sound.file()));
    if (!playable)
        return;
    // Ids need not be unique: two requests with the same component and id hold two records, and
    // one stop by that id ends both.
    list.push_back(
        ChannelInfo{component, id, std::move(playable), std::nullopt, loops, NOT_PAUSED});
    ChannelInfo& record = list.back();
    playChannel(record, (this->*volumeOf)(record.component));
}

void SoundPlayer::playChannel(ChannelInfo& record, double volume) {
    // An endless loop is played as a single pass and started again by onComplete. Paused at 3000
    // ms, it resumes at 3000 and later passes begin at 0; with loops 2 the resume begins at 0 with
    // the full count.
    int count = record.loops < 0 ? 0 : record.loops;
    double start = std::isnan(record.position) ? 0 : record.position;
    record.position = NOT_PAUSED;
    // A counted repeat cannot resume inside one of its passes.
    if (count != 0 && start > 0)
        start = 0;
    record.channel.reset();
    if (m_soundStopped) {
        // Zero marks the record as held, which is how unpauseList finds it later.
        record.position = 0;
        return;
    }
    record.channel = m_audio.play(record.sound, start, count, volume);
}

void SoundPlayer::onComplete(ChannelList& list, VolumeOf volumeOf,
                             platform::ChannelHandle channel) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        ChannelInfo& record = list[i];
        if (!record.channel || !(*record.channel == channel))
            continue;
        if (record.loops < 0) {
            // A record with a channel has a NaN position, so the restart begins at 0.
            record.channel.reset();
            playChannel(record, (this->*volumeOf)(record.component));
        } else {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        }
        return;
    }
}

void SoundPlayer::stopMusic(const std::optional<std::string>& component,
                            const std::optional<std::string>& id) {
    forEachMatchingChannel(m_musicChannels, component, id);
}

void SoundPlayer::stopFX(const std::optional<std::string>& component,
                         const std::optional<std::string>& id) {
    forEachMatchingChannel(m_fxChannels, component, id);
}

void SoundPlayer::forEachMatchingChannel(ChannelList& list,
                                         const std::optional<std::string>& component,
                                         const std::optional<std::string>& id) {
    auto matches = [&](const ChannelInfo& record) {
        if (!component)
            return true;
        return *component == record.component && (!id || *id == record.id);
    };
    // The backend sends nothing for a stopped play, so no handler runs inside this walk.
    for (ChannelInfo& record : list)
        if (matches(record))
            stopChannel(record);
    // Erasing waits until the stops are done, because the record holds the handle by which its
    // sound is stopped.
    std::erase_if(list, matches);
}

void SoundPlayer::stopChannel(ChannelInfo& record) {
    if (record.channel)
        m_audio.stop(*record.channel);
    // Without a handle a late completion finds no match and cannot restart or remove the record.
    record.channel.reset();
}

void SoundPlayer::pauseSound() {
    m_soundStopped = true;
    pauseList(m_fxChannels);
    pauseList(m_musicChannels);
}

void SoundPlayer::pauseList(ChannelList& list) {
    for (ChannelInfo& record : list) {
        // Already held: a second pauseSound must not replace a saved position.
        if (!std::isnan(record.position))
            continue;
        // A record whose start gave no channel is tried again from the beginning on resume.
        if (!record.channel) {
            record.position = 0;
            continue;
        }
        double at = m_audio.position(*record.channel);
        // A play that ended before its completion arrived resumes at its end, so it completes
        // (or, looping, starts over) at once instead of being heard twice.
        record.position = std::isnan(at) ? record.sound->lengthMs() : at;
        stopChannel(record);
    }
}

void SoundPlayer::unpauseSound() {
    // Cleared first: with the flag still set, playChannel would put every held record back to
    // waiting at 0 and lose its position.
    m_soundStopped = false;
    unpauseList(m_fxChannels, &SoundPlayer::getFxVolumeForComponent);
    unpauseList(m_musicChannels, &SoundPlayer::getMusicVolumeForComponent);
}

void SoundPlayer::unpauseList(ChannelList& list, VolumeOf volumeOf) {
    for (ChannelInfo& record : list)
        if (!std::isnan(record.position))
            playChannel(record, (this->*volumeOf)(record.component));
}

void SoundPlayer::setComponentMuteFlag(const std::string& component, bool mute) {
    if (mute)
        m_muteComponents.insert(component);
    else
        m_muteComponents.erase(component);
    // A component may own both effects and music, and the flag must be stored before the volumes
    // are read again.
    applyVolumes(m_fxChannels, &SoundPlayer::getFxVolumeForComponent, &component);
    applyVolumes(m_musicChannels, &SoundPlayer::getMusicVolumeForComponent, &component);
}

void SoundPlayer::onMusicChange() {
    // Null stands for all components; one that is muted still gets 0 from the volume function.
    applyVolumes(m_musicChannels, &SoundPlayer::getMusicVolumeForComponent, nullptr);
}

void SoundPlayer::onFXChange() {
    applyVolumes(m_fxChannels, &SoundPlayer::getFxVolumeForComponent, nullptr);
}

void SoundPlayer::applyVolumes(ChannelList& list, VolumeOf volumeOf, const std::string* component) {
    // Paused and waiting records hold no channel; they take their volume when they start.
    for (ChannelInfo& record : list) {
        if (!record.channel)
            continue;
        if (component && record.component != *component)
            continue;
        m_audio.setVolume(*record.channel, (this->*volumeOf)(record.component));
    }
}

} // namespace mobile
