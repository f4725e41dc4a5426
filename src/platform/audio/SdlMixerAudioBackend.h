#pragma once

#include "platform/audio/AudioCapture.h"
#include "platform/audio/IAudioBackend.h"
#include "platform/audio/PlayTiming.h"
#include "platform/core/EventDispatcher.h"

#include <atomic>
#include <filesystem>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

struct Mix_Chunk;

namespace platform {

class IClock;
class Scheduler;
class VorbisData;

/// The audio backend on SDL2_mixer. Short sounds are decoded chunks, one per asset. Long ones
/// (music and ambience loops, STREAM_FROM_MS and more) stay compressed in memory and each play
/// decodes them as the mixer asks, on a mixer channel like any chunk: the mixer's own music
/// stream allows one track only, and two loops can sound at once. A sound is decoded or read on
/// its first load and freed when the last play and holder let go of it; only the most recently
/// used decoded sounds, up to RECENT_BYTES, are kept for a next play.
///
/// Completions: the mixer's finished callback runs on the audio thread, where no mixer call is
/// allowed, so it only pushes {channel, serial} onto a locked queue; poll() (on the main loop,
/// each display frame when made with a Scheduler) drains it and sends the events. Each play
/// takes a fresh serial that the callback reads; stop() clears it before halting the channel, so
/// the completion the mixer fires for a halted channel is dropped.
///
/// Without any audio device it falls back to SDL's dummy driver (same timing, no sound); if even
/// that fails it stays inert: load() gives none and nothing plays. Only one instance can live at
/// a time, because the mixer and its callback are process-wide.
class SdlMixerAudioBackend final : public IAudioBackend {
public:
    static constexpr double STREAM_FROM_MS = 5000;
    static constexpr std::size_t RECENT_BYTES = 2 * 1024 * 1024;

    struct Options {
        int channels = MIN_CHANNELS;
        int frequency = 44100;
        int chunkSize = 1024;
        /// Mixes on the clock instead of at the sound card's pace and keeps what it sends out
        /// (see AudioCapture); for listening to a run in tests.
        bool capture = false;
    };

    /// Polls itself on every frame of `scheduler` and reads positions from its clock.
    SdlMixerAudioBackend(Scheduler& scheduler, std::filesystem::path assetsRoot);
    SdlMixerAudioBackend(Scheduler& scheduler, std::filesystem::path assetsRoot, Options options);
    ~SdlMixerAudioBackend() override;

    SoundPtr load(const std::string& asset) override;
    std::optional<ChannelHandle> play(const SoundPtr& sound, double startMs, int loops,
                                      double volume) override;
    double position(ChannelHandle channel) const override;
    void stop(ChannelHandle channel) override;
    void setVolume(ChannelHandle channel, double volume) override;
    bool isPlaying(ChannelHandle channel) const override;
    void poll() override;

    /// False when no audio output, not even the dummy one, could be opened.
    bool isOpen() const { return m_open; }
    int channelCount() const { return static_cast<int>(m_slots.size()); }
    /// What reached the sound card so far; only when made with Options::capture.
    AudioCapture* capture() const { return m_capture.get(); }

private:
    struct Slot;
    struct Stream;
    struct Finished {
        int index;
        std::uint64_t serial;
    };

    bool openDevice(const Options& options);
    bool openCapture(const Options& options);
    bool querySpec();
    Slot* liveSlot(ChannelHandle channel);
    const Slot* liveSlot(ChannelHandle channel) const;
    void release(int index);
    SoundPtr streamed(const std::string& asset, const std::shared_ptr<const VorbisData>& data);
    std::optional<ChannelHandle> playStreamed(int index, Slot& slot, const SoundPtr& sound,
                                              const VorbisData& data, double startMs, int loops,
                                              double volume);
    void keepRecent(const SoundPtr& sound);
    static void onChannelFinished(int channel);

    IClock& m_clock;
    std::filesystem::path m_assetsRoot;
    bool m_open = false;
    int m_frequency = 0;
    int m_frameBytes = 0;
    int m_deviceId = 0;
    /// Every sound some play or holder still has; the cache alone keeps none alive.
    std::map<std::string, std::weak_ptr<const Sound>> m_sounds;
    /// Recently used decoded sounds, kept for their next play within RECENT_BYTES.
    std::list<SoundPtr> m_recent;
    int m_outChannels = 0;
    /// Silence that streamed plays loop on their channels.
    std::vector<std::uint8_t> m_carrier;
    std::vector<std::unique_ptr<Slot>> m_slots;
    /// What the audio thread may read: the serial of the play on each channel, 0 when none.
    std::unique_ptr<std::atomic<std::uint64_t>[]> m_liveSerials;
    std::uint64_t m_nextSerial = 1;
    std::mutex m_finishedMutex;
    std::vector<Finished> m_finished;
    ScopedListener m_framePoll;
    std::unique_ptr<AudioCapture> m_capture;
    ScopedListener m_framePull;

    static std::atomic<SdlMixerAudioBackend*> s_instance;
};

} // namespace platform
