/*
 * Runs SDL_mixer in step with the caller's clock and measures how loud each mixed buffer was, in
 * total and per asset. The caller's thread holds the device lock except while advanceTo() waits
 * for a set number of buffers. On the audio thread, channel effects collect energy in m_pending,
 * then the post-mix callback files it under the buffer's index. The queries turn time spans into
 * buffer ranges over those sums. The mutex guards the data shared by both threads, and release()
 * ends the capture.
 */
#include "platform/audio/AudioCapture.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace platform {

namespace {
/// A mixer that has not mixed a buffer in this long has stopped: the capture gives up rather
/// than hang the run.
constexpr auto MIXER_ANSWER = std::chrono::seconds(10);

double sumOfSquares(const std::int16_t* samples, std::size_t count) {
    double sum = 0;
    for (std::size_t i = 0; i < count; ++i)
        sum += double(samples[i]) * samples[i];
    return sum;
}
} // namespace

AudioCapture::AudioCapture(int deviceId, std::int64_t originMs, int frequency, int bufferFrames)
    : m_deviceId(deviceId), m_originMs(originMs), m_frequency(frequency),
      m_bufferFrames(bufferFrames), m_bufferMs(bufferFrames * 1000.0 / frequency) {
    // Paused first: the mixer must not run before the clock lets it.
    SDL_PauseAudioDevice(m_deviceId, 1);
    // Kept until release(), which must therefore run on this same thread; only advanceTo() lets go
    // of it for a while.
    SDL_LockAudioDevice(m_deviceId);
    m_locked = true;
    // An argument of -1 only asks for the channel count and changes nothing.
    m_channelAssets.resize(static_cast<std::size_t>(std::max(0, Mix_AllocateChannels(-1))));
    Mix_SetPostMix(&AudioCapture::onPostMix, this);
}

AudioCapture::~AudioCapture() {
    release();
}

void AudioCapture::release() {
    if (!m_locked)
        return;
    // The callbacks carry a pointer to this object, so they are removed while the lock still keeps
    // the audio thread out. A second call returns above, which lets the destructor follow an
    // explicit release.
    Mix_SetPostMix(nullptr, nullptr);
    for (std::size_t i = 0; i < m_channelAssets.size(); ++i)
        Mix_UnregisterEffect(static_cast<int>(i), &AudioCapture::onChannelEffect);
    m_locked = false;
    SDL_UnlockAudioDevice(m_deviceId);
}

bool AudioCapture::advanceTo(std::int64_t nowMs) {
    if (!m_locked || m_broken)
        return false;
    // Counts whole buffers since the origin: with 960 frames at 48000 Hz a buffer lasts 20 ms, so
    // 50 ms gives 2. The small term keeps an exact multiple from being rounded down a buffer, and
    // times before the origin give 0.
    auto target = static_cast<std::size_t>(
        std::max(0.0, std::floor(double(nowMs - m_originMs) / m_bufferMs + 1e-9)));
    std::unique_lock lock(m_mutex);
    if (m_mix.size() >= target)
        return true;
    m_allowed = target - m_mix.size();
    lock.unlock();
    // Unpaused under the lock the main thread holds, so the audio thread starts only once it is
    // let go below; it pauses the device itself after the last buffer it was allowed.
    SDL_PauseAudioDevice(m_deviceId, 0);
    SDL_UnlockAudioDevice(m_deviceId);
    lock.lock();
    bool done = m_mixed.wait_for(lock, MIXER_ANSWER, [this] { return m_allowed == 0; });
    // The mutex must go before the device lock is taken: the post-mix callback holds the device
    // lock while it waits for the mutex, so the opposite order could deadlock.
    lock.unlock();
    SDL_LockAudioDevice(m_deviceId);
    if (!done) {
        SDL_PauseAudioDevice(m_deviceId, 1);
        // This is final: later calls return false at once instead of waiting out the timeout
        // again.
        m_broken = true;
    }
    return done;
}

void AudioCapture::watchChannel(int channel, const std::string& asset) {
    if (!m_locked || channel < 0)
        return;
    std::lock_guard lock(m_mutex);
    if (static_cast<std::size_t>(channel) >= m_channelAssets.size())
        m_channelAssets.resize(static_cast<std::size_t>(channel) + 1);
    m_channelAssets[static_cast<std::size_t>(channel)] = asset;
    // The mixer drops a channel's effects when its play ends, so each play registers anew.
    Mix_RegisterEffect(channel, &AudioCapture::onChannelEffect, nullptr, this);
}

void AudioCapture::onChannelEffect(int channel, void* stream, int len, void* udata) {
    // Audio thread. The effect sees the channel's samples before its volume is applied.
    auto* self = static_cast<AudioCapture*>(udata);
    // Volume -1 only queries. The gain scales amplitude, so energy takes its square: volume 64 of
    // 128 is a gain of 0.5 and a quarter of the energy. Channels playing the same asset add up.
    double gain = Mix_Volume(channel, -1) / double(MIX_MAX_VOLUME);
    double sum = sumOfSquares(static_cast<const std::int16_t*>(stream),
                              static_cast<std::size_t>(len) / sizeof(std::int16_t));
    std::lock_guard lock(self->m_mutex);
    if (static_cast<std::size_t>(channel) < self->m_channelAssets.size())
        self->m_pending[self->m_channelAssets[static_cast<std::size_t>(channel)]] +=
            sum * gain * gain;
}

void AudioCapture::onPostMix(void* udata, std::uint8_t* stream, int len) {
    // Audio thread, inside the device lock.
    auto* self = static_cast<AudioCapture*>(udata);
    double sum = sumOfSquares(reinterpret_cast<const std::int16_t*>(stream),
                              static_cast<std::size_t>(len) / sizeof(std::int16_t));
    std::lock_guard lock(self->m_mutex);
    // A buffer beyond the allowance is not recorded, and its channel sums are dropped so they
    // cannot leak into the next one.
    if (self->m_allowed == 0) {
        self->m_pending.clear();
        return;
    }
    std::size_t index = self->m_mix.size();
    self->m_mix.push_back(sum);
    for (auto& [asset, squares] : self->m_pending) {
        auto& column = self->m_assets[asset];
        // Buffers in which the asset was silent are filled with zeros, so an index means the same
        // buffer here as in m_mix.
        column.resize(index + 1, 0.0);
        column[index] += squares;
    }
    self->m_pending.clear();
    if (--self->m_allowed == 0) {
        SDL_PauseAudioDevice(self->m_deviceId, 1);
        self->m_mixed.notify_all();
    }
}

std::size_t AudioCapture::bufferAt(std::int64_t ms) const {
    return static_cast<std::size_t>(
        std::max(0.0, std::floor(double(ms - m_originMs) / m_bufferMs)));
}

double AudioCapture::rmsOver(const std::vector<double>& squares, std::int64_t fromMs,
                             std::int64_t toMs) const {
    std::size_t from = bufferAt(fromMs);
    // At least one buffer is measured, even for an empty or reversed span.
    std::size_t to = std::max(from + 1, bufferAt(toMs));
    double sum = 0;
    for (std::size_t i = from; i < to && i < squares.size(); ++i)
        sum += squares[i];
    // The factor 2 stands for two channels per frame. Buffers past the end of the list still count
    // here, so they weigh as silence. Samples all at 16384 give 0.5.
    double samples = double(to - from) * m_bufferFrames * 2;
    return std::sqrt(sum / samples) / 32768.0;
}

double AudioCapture::rms(std::int64_t fromMs, std::int64_t toMs) const {
    std::lock_guard lock(m_mutex);
    return rmsOver(m_mix, fromMs, toMs);
}

double AudioCapture::rms(const std::string& asset, std::int64_t fromMs, std::int64_t toMs) const {
    std::lock_guard lock(m_mutex);
    auto it = m_assets.find(asset);
    return it == m_assets.end() ? 0.0 : rmsOver(it->second, fromMs, toMs);
}

std::vector<std::string> AudioCapture::heard(std::int64_t fromMs, std::int64_t toMs,
                                             double floor) const {
    std::lock_guard lock(m_mutex);
    std::vector<std::string> result;
    // The comparison is strict, so with a floor of 0 an asset that was silent over the span is
    // left out.
    for (const auto& [asset, squares] : m_assets)
        if (rmsOver(squares, fromMs, toMs) > floor)
            result.push_back(asset);
    return result;
}

std::int64_t AudioCapture::endMs() const {
    std::lock_guard lock(m_mutex);
    // The end follows the buffers recorded, not the time asked for: 5 buffers of 20 ms from origin
    // 1000 give 1100.
    return m_originMs + static_cast<std::int64_t>(std::floor(m_mix.size() * m_bufferMs));
}

} // namespace platform
