/*
 * Simulates playback on the scheduler's clock. load() gives one shared sound for each asset,
 * play() puts it on a channel with its timing, and the entry in m_playing lives until stop() or
 * poll() removes it. poll() ends the plays that complete() queued or whose time is up, and
 * dispatches SOUND_COMPLETE for them. setLength() matters only before the first successful load()
 * of its asset.
 */
#include "support/doubles/FakeAudioBackend.h"

#include "platform/core/Scheduler.h"

#include <algorithm>
#include <limits>
#include <set>

namespace platform {

FakeAudioBackend::FakeAudioBackend(Scheduler& scheduler, int channels)
    : m_clock(scheduler.clock()), m_channels(channels) {
    m_framePoll = ScopedListener(
        scheduler.ticker(), Event::ENTER_FRAME, [this](Event&) { poll(); }, 1000);
}

FakeAudioBackend::~FakeAudioBackend() = default;

void FakeAudioBackend::setLength(const std::string& asset, double lengthMs) {
    m_lengths[asset] = lengthMs;
}

void FakeAudioBackend::setMissing(const std::string& asset) {
    m_missing[asset] = true;
}

SoundPtr FakeAudioBackend::load(const std::string& asset) {
    m_calls.push_back({Call::Kind::Load, asset, {}});
    if (m_missing.count(asset))
        return nullptr;
    if (auto it = m_sounds.find(asset); it != m_sounds.end())
        return it->second;
    auto length = m_lengths.find(asset);
    auto sound = std::make_shared<Sound>(asset, length == m_lengths.end() ? DEFAULT_LENGTH_MS
                                                                          : length->second);
    ++m_decodes[asset];
    m_sounds.emplace(asset, sound);
    return sound;
}

std::optional<ChannelHandle> FakeAudioBackend::play(const SoundPtr& sound, double startMs,
                                                    int loops, double volume) {
    if (!sound)
        return std::nullopt;
    std::set<int> used;
    for (const auto& [serial, p] : m_playing)
        used.insert(p.channel.index);
    // Takes the lowest free index: with 0 and 2 in use the new play gets 1. With 0 and 1 in use on
    // two channels the index comes to 2, and the play is refused without being recorded.
    int index = 0;
    while (used.count(index))
        ++index;
    if (index >= m_channels)
        return std::nullopt;
    // Indexes are reused but serials are not, so a handle kept from an ended play can't reach a
    // later one on the same index.
    ChannelHandle channel{index, m_nextSerial++};
    // A start of 1500 in a 1000 ms sound becomes 1000, and the clamped value is the one recorded.
    double start = std::clamp(startMs, 0.0, sound->lengthMs());
    m_playing.emplace(channel.serial,
                      Playing{channel, sound,
                              PlayTiming{start, m_clock.nowMs(), loops, sound->lengthMs()},
                              volume});
    m_calls.push_back({Call::Kind::Play, sound->asset(), channel, start, loops, volume});
    return channel;
}

const FakeAudioBackend::Playing* FakeAudioBackend::find(ChannelHandle channel) const {
    auto it = m_playing.find(channel.serial);
    return it != m_playing.end() && it->second.channel == channel ? &it->second : nullptr;
}

double FakeAudioBackend::position(ChannelHandle channel) const {
    const Playing* p = find(channel);
    return p ? p->timing.positionAt(m_clock.nowMs()) : std::numeric_limits<double>::quiet_NaN();
}

void FakeAudioBackend::stop(ChannelHandle channel) {
    const Playing* p = find(channel);
    if (!p)
        return;
    // p points into m_playing, so it must be read before the erase.
    m_calls.push_back({Call::Kind::Stop, p->sound->asset(), channel});
    m_playing.erase(channel.serial);
}

void FakeAudioBackend::setVolume(ChannelHandle channel, double volume) {
    auto it = m_playing.find(channel.serial);
    if (it == m_playing.end() || !(it->second.channel == channel))
        return;
    it->second.volume = volume;
    m_calls.push_back({Call::Kind::SetVolume, it->second.sound->asset(), channel, 0, 0, volume});
}

bool FakeAudioBackend::isPlaying(ChannelHandle channel) const {
    return find(channel) != nullptr;
}

void FakeAudioBackend::complete(ChannelHandle channel) {
    if (find(channel))
        m_completed.push_back(channel);
}

void FakeAudioBackend::poll() {
    std::int64_t now = m_clock.nowMs();
    std::vector<ChannelHandle> done;
    // Emptying the queue first leaves a complete() called by a listener for the next poll.
    done.swap(m_completed);
    // Ended plays are gathered before any event goes out, because listeners may start or stop
    // plays and so change m_playing during the loop.
    for (const auto& [serial, p] : m_playing) {
        std::int64_t end = p.timing.endsAt();
        // A negative end never expires by time; the search keeps a play already queued by
        // complete() from being added again.
        if (end >= 0 && end <= now && std::find(done.begin(), done.end(), p.channel) == done.end())
            done.push_back(p.channel);
    }
    for (ChannelHandle channel : done) {
        // A play stopped after complete() was asked for sends nothing.
        if (!find(channel))
            continue;
        // Erased before the dispatch, so a listener already finds the channel free and can play on
        // it again.
        m_playing.erase(channel.serial);
        AudioEvent event(AudioEvent::SOUND_COMPLETE, channel);
        dispatchEvent(event);
    }
}

std::vector<FakeAudioBackend::Playing> FakeAudioBackend::playing() const {
    std::vector<Playing> result;
    for (const auto& [serial, p] : m_playing)
        result.push_back(p);
    return result;
}

int FakeAudioBackend::decodeCount(const std::string& asset) const {
    auto it = m_decodes.find(asset);
    return it == m_decodes.end() ? 0 : it->second;
}

} // namespace platform
