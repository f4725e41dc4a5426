#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

/// What the mixer sends to the sound card, kept for listening to a run on a manual clock.
///
/// The mixer normally mixes on its own audio thread at the sound card's pace. Here the device is
/// SDL's disk driver writing nowhere and without delay, and the mixer only runs when the clock
/// has passed the end of its next buffer: between pulls the main thread holds the audio device's
/// lock and the device is paused, so every buffer is mixed from the state the game had at the
/// clock time it stands for (give or take one buffer, as on a real card). Each buffer's loudness
/// is kept, for the whole mix and for each sound that went into it (after its channel volume).
///
/// Made and driven by SdlMixerAudioBackend; only one can exist, like the mixer itself.
class AudioCapture {
public:
    AudioCapture(int deviceId, std::int64_t originMs, int frequency, int bufferFrames);
    ~AudioCapture();
    AudioCapture(const AudioCapture&) = delete;
    AudioCapture& operator=(const AudioCapture&) = delete;

    /// Mixes every buffer that ends at or before clock time `nowMs`. False when the mixer
    /// stopped answering (the capture then stays where it was).
    bool advanceTo(std::int64_t nowMs);

    /// Root mean square of the mix between two clock times, 0 (silence) to 1 (full scale).
    double rms(std::int64_t fromMs, std::int64_t toMs) const;
    /// The same for one sound asset's share of the mix, as loud as its channel volume let it be.
    double rms(const std::string& asset, std::int64_t fromMs, std::int64_t toMs) const;
    /// Clock time up to which the capture holds sound.
    std::int64_t endMs() const;
    double bufferMs() const { return m_bufferMs; }
    /// The sounds heard (above `floor`) between two clock times.
    std::vector<std::string> heard(std::int64_t fromMs, std::int64_t toMs,
                                   double floor = 0.001) const;

    /// Called by the backend (on the main thread, under the device lock) when a sound starts on
    /// a channel, so the channel's share is counted for that asset.
    void watchChannel(int channel, const std::string& asset);
    /// Releases the device for good (the mixer is about to close).
    void release();

private:
    static void onPostMix(void* self, std::uint8_t* stream, int len);
    static void onChannelEffect(int channel, void* stream, int len, void* self);
    std::size_t bufferAt(std::int64_t ms) const;
    double rmsOver(const std::vector<double>& squares, std::int64_t fromMs,
                   std::int64_t toMs) const;

    int m_deviceId;
    std::int64_t m_originMs;
    int m_frequency;
    int m_bufferFrames;
    double m_bufferMs;
    bool m_locked = false;
    bool m_broken = false;

    mutable std::mutex m_mutex;
    std::condition_variable m_mixed;
    /// Buffers the mixer may still mix before it pauses itself again.
    std::size_t m_allowed = 0;
    /// Sum of squared samples of each mixed buffer, for the mix and for each asset.
    std::vector<double> m_mix;
    std::map<std::string, std::vector<double>> m_assets;
    /// Per asset, what the buffer being mixed holds so far.
    std::map<std::string, double> m_pending;
    std::vector<std::string> m_channelAssets;
};

} // namespace platform
