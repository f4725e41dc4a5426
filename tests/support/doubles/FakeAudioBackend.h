#pragma once

#include "platform/audio/IAudioBackend.h"
#include "platform/audio/PlayTiming.h"
#include "platform/core/EventDispatcher.h"

#include <map>
#include <string>
#include <vector>

namespace platform {

class IClock;
class Scheduler;

/// An audio backend for tests and headless tools: it plays nothing, records every call, and
/// completes a play when told to or when the clock passes the play's end. Completions are sent
/// only from poll() (each display frame of the scheduler), as on the real backend.
class FakeAudioBackend final : public IAudioBackend {
public:
    static constexpr double DEFAULT_LENGTH_MS = 1000;

    struct Call {
        enum class Kind { Load, Play, Stop, SetVolume };
        Kind kind;
        std::string asset;
        ChannelHandle channel;
        double startMs = 0;
        int loops = 0;
        double volume = 0;
    };

    struct Playing {
        ChannelHandle channel;
        SoundPtr sound;
        PlayTiming timing;
        double volume;
    };

    explicit FakeAudioBackend(Scheduler& scheduler, int channels = MIN_CHANNELS);
    ~FakeAudioBackend() override;

    /// The length load() gives the asset; assets not set get DEFAULT_LENGTH_MS.
    void setLength(const std::string& asset, double lengthMs);
    /// load() gives none for this asset.
    void setMissing(const std::string& asset);

    SoundPtr load(const std::string& asset) override;
    std::optional<ChannelHandle> play(const SoundPtr& sound, double startMs, int loops,
                                      double volume) override;
    double position(ChannelHandle channel) const override;
    void stop(ChannelHandle channel) override;
    void setVolume(ChannelHandle channel, double volume) override;
    bool isPlaying(ChannelHandle channel) const override;
    void poll() override;

    /// Ends the play as if it had reached its end; the completion follows at the next poll().
    void complete(ChannelHandle channel);

    const std::vector<Call>& calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }
    /// Plays in progress, in the order they started.
    std::vector<Playing> playing() const;
    const Playing* find(ChannelHandle channel) const;
    /// How many times each asset was decoded (once, however often it is loaded).
    int decodeCount(const std::string& asset) const;

private:
    IClock& m_clock;
    int m_channels;
    std::map<std::string, double> m_lengths;
    std::map<std::string, bool> m_missing;
    std::map<std::string, SoundPtr> m_sounds;
    std::map<std::string, int> m_decodes;
    std::map<std::uint64_t, Playing> m_playing;
    std::vector<ChannelHandle> m_completed;
    std::vector<Call> m_calls;
    std::uint64_t m_nextSerial = 1;
    ScopedListener m_framePoll;
};

} // namespace platform
