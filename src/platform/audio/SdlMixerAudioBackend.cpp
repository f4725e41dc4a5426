#include "platform/audio/SdlMixerAudioBackend.h"

#include "platform/audio/VorbisStream.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace platform {

namespace {

/// A decoded chunk; the mixer frees it when the last play and the cache let go.
class MixerSound final : public Sound {
public:
    MixerSound(std::string asset, double lengthMs, Mix_Chunk* chunk)
        : Sound(std::move(asset), lengthMs), m_chunk(chunk) {}
    ~MixerSound() override { Mix_FreeChunk(m_chunk); }
    const Mix_Chunk* chunk() const { return m_chunk; }

private:
    Mix_Chunk* m_chunk;
};

/// A long sound kept as its compressed file; each play decodes it as it goes.
class StreamedSound final : public Sound {
public:
    StreamedSound(std::string asset, double lengthMs, std::shared_ptr<const VorbisData> data)
        : Sound(std::move(asset), lengthMs), m_data(std::move(data)) {}
    const std::shared_ptr<const VorbisData>& data() const { return m_data; }

private:
    std::shared_ptr<const VorbisData> m_data;
};

/// Frames of the silent chunk that carries a streamed play on its channel.
constexpr int CARRIER_FRAMES = 4096;

int toMixerVolume(double volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

} // namespace

/// A streamed play: the channel loops a silent chunk, and a mixer effect on the channel (run
/// on the audio thread, before the channel's volume) puts the decoded sound in its place.
struct SdlMixerAudioBackend::Stream {
    VorbisStream decoder;
    std::int64_t startFrame;
    /// Passes still to play after this one; -1 for ever.
    int loops;
    int index;
    bool ended = false;

    Stream(std::shared_ptr<const VorbisData> data, std::int64_t start, int loopCount, int channel)
        : decoder(std::move(data)), startFrame(start), loops(loopCount), index(channel) {
        decoder.seek(startFrame);
    }

    static void effect(int channel, void* stream, int len, void* self) {
        auto* play = static_cast<Stream*>(self);
        auto* out = static_cast<std::int16_t*>(stream);
        int frames = len / 4;
        int done = 0;
        while (done < frames && !play->ended) {
            int got = play->decoder.read(out + done * 2, frames - done);
            done += got;
            if (done < frames && got == 0) {
                if (play->loops == 0) {
                    play->ended = true;
                    // Reported as the mixer reports a chunk's end; the main loop halts the
                    // channel when it takes the completion.
                    SdlMixerAudioBackend::onChannelFinished(channel);
                } else {
                    if (play->loops > 0)
                        --play->loops;
                    play->decoder.seek(play->startFrame);
                }
            }
        }
        std::fill(out + done * 2, out + frames * 2, std::int16_t(0));
    }
};

/// The main thread's view of one mixer channel.
struct SdlMixerAudioBackend::Slot {
    bool busy = false;
    std::uint64_t serial = 0;
    /// Keeps the decoded samples alive while the view below points into them.
    SoundPtr sound;
    /// A non-owning chunk over the samples from the start position on (or over the carrier).
    std::unique_ptr<Mix_Chunk> view;
    /// The decoder of a streamed play.
    std::unique_ptr<Stream> stream;
    PlayTiming timing;
};

std::atomic<SdlMixerAudioBackend*> SdlMixerAudioBackend::s_instance{nullptr};

SdlMixerAudioBackend::SdlMixerAudioBackend(Scheduler& scheduler, std::filesystem::path assetsRoot)
    : SdlMixerAudioBackend(scheduler, std::move(assetsRoot), Options{}) {}

SdlMixerAudioBackend::SdlMixerAudioBackend(Scheduler& scheduler, std::filesystem::path assetsRoot,
                                           Options options)
    : m_clock(scheduler.clock()), m_assetsRoot(std::move(assetsRoot)) {
    SdlMixerAudioBackend* expected = nullptr;
    if (!s_instance.compare_exchange_strong(expected, this))
        throw std::logic_error("only one SDL mixer audio backend can exist at a time");

    m_open = options.capture ? openCapture(options) : openDevice(options);
    if (m_open) {
        int count = std::max(options.channels, MIN_CHANNELS);
        count = Mix_AllocateChannels(count);
        m_liveSerials = std::make_unique<std::atomic<std::uint64_t>[]>(count);
        for (int i = 0; i < count; ++i) {
            m_liveSerials[i].store(0);
            m_slots.push_back(std::make_unique<Slot>());
        }
        Mix_ChannelFinished(&SdlMixerAudioBackend::onChannelFinished);
    }
    m_framePoll = ScopedListener(
        scheduler.ticker(), Event::ENTER_FRAME, [this](Event&) { poll(); }, 1000);
    if (m_open && options.capture) {
        m_capture = std::make_unique<AudioCapture>(m_deviceId, m_clock.nowMs(), m_frequency,
                                                   options.chunkSize);
        // Ahead of the completions and of the frame's own work: what the frame starts or stops
        // is heard from the next buffer on.
        m_framePull = ScopedListener(
            scheduler.ticker(), Event::ENTER_FRAME,
            [this](Event&) { m_capture->advanceTo(m_clock.nowMs()); }, 2000);
    }
}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    m_framePoll.reset();
    m_framePull.reset();
    if (m_open) {
        for (size_t i = 0; i < m_slots.size(); ++i)
            m_liveSerials[i].store(0);
        Mix_HaltChannel(-1);
        Mix_ChannelFinished(nullptr);
        m_slots.clear();
        m_recent.clear();
        m_sounds.clear();
        // Closing joins the audio thread, which must not be waiting for the capture's lock.
        if (m_capture)
            m_capture->release();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (m_capture)
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    s_instance.store(nullptr);
}

bool SdlMixerAudioBackend::openDevice(const Options& options) {
    auto tryOpen = [&]() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return false;
        if (Mix_OpenAudio(options.frequency, MIX_DEFAULT_FORMAT, 2, options.chunkSize) == 0)
            return true;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    };
    if (!tryOpen()) {
        Log::info(std::string("no audio device (") + SDL_GetError() + "), playing silently");
        // Overrides a driver named in the environment too: that is the one that just failed.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!tryOpen()) {
            Log::warning(std::string("audio is off: ") + SDL_GetError());
            return false;
        }
    }
    return querySpec();
}

bool SdlMixerAudioBackend::openCapture(const Options& options) {
    // SDL's disk driver writing nowhere, with no pause between buffers: the capture sets the
    // pace. The delay is only read from the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warning(std::string("no audio capture: ") + SDL_GetError());
        return false;
    }
    if (Mix_OpenAudioDevice(options.frequency, MIX_DEFAULT_FORMAT, 2, options.chunkSize,
                            "/dev/null", 0) != 0) {
        Log::warning(std::string("no audio capture: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // The mixer keeps its device id to itself; it is the one open output device.
    for (SDL_AudioDeviceID id = 1; id < 64 && m_deviceId == 0; ++id)
        if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED)
            m_deviceId = static_cast<int>(id);
    return m_deviceId != 0 && querySpec();
}

bool SdlMixerAudioBackend::querySpec() {
    Mix_Init(MIX_INIT_OGG);
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&m_frequency, &format, &channels);
    m_frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    m_outChannels = channels;
    m_carrier.assign(static_cast<std::size_t>(CARRIER_FRAMES * std::max(m_frameBytes, 1)), 0);
    return m_frequency > 0 && m_frameBytes > 0;
}

SoundPtr SdlMixerAudioBackend::load(const std::string& asset) {
    if (!m_open)
        return nullptr;
    if (auto it = m_sounds.find(asset); it != m_sounds.end()) {
        if (SoundPtr held = it->second.lock()) {
            keepRecent(held);
            return held;
        }
    }
    std::filesystem::path path(asset);
    if (path.is_relative())
        path = m_assetsRoot / path;
    // A long Vorbis file stays compressed; anything else is decoded whole, from the bytes
    // already read when there are some.
    auto vorbis = path.extension() == ".ogg" ? VorbisData::read(path) : nullptr;
    SoundPtr sound = streamed(asset, vorbis);
    if (!sound) {
        Mix_Chunk* chunk =
            vorbis ? Mix_LoadWAV_RW(SDL_RWFromConstMem(vorbis->bytes().data(),
                                                       static_cast<int>(vorbis->bytes().size())),
                                    1)
                   : Mix_LoadWAV(path.c_str());
        if (!chunk) {
            Log::warning("cannot load sound " + asset + ": " + Mix_GetError());
            return nullptr;
        }
        double frames = static_cast<double>(chunk->alen / m_frameBytes);
        sound = std::make_shared<MixerSound>(asset, frames * 1000.0 / m_frequency, chunk);
        keepRecent(sound);
    }
    m_sounds[asset] = sound;
    return sound;
}

SoundPtr SdlMixerAudioBackend::streamed(const std::string& asset,
                                        const std::shared_ptr<const VorbisData>& data) {
    // Decoded as it plays only when no resampling is needed; the mixer does that for chunks.
    if (!data || data->rate() != m_frequency || m_outChannels != 2 || m_frameBytes != 4)
        return nullptr;
    double lengthMs = double(data->frames()) * 1000.0 / m_frequency;
    if (lengthMs < STREAM_FROM_MS)
        return nullptr;
    return std::make_shared<StreamedSound>(asset, lengthMs, data);
}

void SdlMixerAudioBackend::keepRecent(const SoundPtr& sound) {
    auto* chunk = dynamic_cast<const MixerSound*>(sound.get());
    if (!chunk)
        return;
    // Most recently used first; the oldest go once the decoded bytes pass the budget, and are
    // freed when no play or holder has them any more.
    m_recent.remove(sound);
    m_recent.push_front(sound);
    std::size_t bytes = 0;
    for (auto it = m_recent.begin(); it != m_recent.end();) {
        bytes += static_cast<const MixerSound&>(**it).chunk()->alen;
        if (bytes > RECENT_BYTES && it != m_recent.begin())
            it = m_recent.erase(it);
        else
            ++it;
    }
}

std::optional<ChannelHandle> SdlMixerAudioBackend::play(const SoundPtr& sound, double startMs,
                                                        int loops, double volume) {
    auto* mixerSound = dynamic_cast<const MixerSound*>(sound.get());
    auto* streamed = dynamic_cast<const StreamedSound*>(sound.get());
    if (!m_open || (!mixerSound && !streamed))
        return std::nullopt;
    auto free =
        std::find_if(m_slots.begin(), m_slots.end(), [](const auto& slot) { return !slot->busy; });
    if (free == m_slots.end())
        return std::nullopt;
    int index = static_cast<int>(free - m_slots.begin());
    Slot& slot = **free;
    if (streamed)
        return playStreamed(index, slot, sound, *streamed->data(), startMs, loops, volume);

    const Mix_Chunk* whole = mixerSound->chunk();
    Uint32 totalFrames = whole->alen / m_frameBytes;
    if (totalFrames == 0)
        return std::nullopt;
    // A start at or past the end still plays the last frame, so the play completes as usual.
    double startFrame = std::floor(std::max(0.0, startMs) * m_frequency / 1000.0);
    Uint32 offsetFrames = static_cast<Uint32>(std::min<double>(startFrame, totalFrames - 1));
    auto view = std::make_unique<Mix_Chunk>();
    view->allocated = 0;
    view->abuf = whole->abuf + static_cast<size_t>(offsetFrames) * m_frameBytes;
    view->alen = (totalFrames - offsetFrames) * m_frameBytes;
    view->volume = whole->volume;

    slot.busy = true;
    slot.serial = m_nextSerial++;
    slot.sound = sound;
    slot.view = std::move(view);
    slot.timing =
        PlayTiming{offsetFrames * 1000.0 / m_frequency, m_clock.nowMs(), loops, sound->lengthMs()};
    // The channel is idle, so the audio thread cannot read this serial before the play starts.
    m_liveSerials[index].store(slot.serial);
    Mix_Volume(index, toMixerVolume(volume));
    if (Mix_PlayChannel(index, slot.view.get(), loops) != index) {
        Log::warning(std::string("cannot play ") + sound->asset() + ": " + Mix_GetError());
        release(index);
        return std::nullopt;
    }
    if (m_capture)
        m_capture->watchChannel(index, sound->asset());
    return ChannelHandle{index, slot.serial};
}

SdlMixerAudioBackend::Slot* SdlMixerAudioBackend::liveSlot(ChannelHandle channel) {
    if (channel.index < 0 || channel.index >= static_cast<int>(m_slots.size()))
        return nullptr;
    Slot& slot = *m_slots[channel.index];
    return slot.busy && slot.serial == channel.serial ? &slot : nullptr;
}

const SdlMixerAudioBackend::Slot* SdlMixerAudioBackend::liveSlot(ChannelHandle channel) const {
    return const_cast<SdlMixerAudioBackend*>(this)->liveSlot(channel);
}

double SdlMixerAudioBackend::position(ChannelHandle channel) const {
    const Slot* slot = liveSlot(channel);
    return slot ? slot->timing.positionAt(m_clock.nowMs())
                : std::numeric_limits<double>::quiet_NaN();
}

void SdlMixerAudioBackend::stop(ChannelHandle channel) {
    if (!liveSlot(channel))
        return;
    // Cleared first: the finished callback that the halt fires must find no play to report.
    m_liveSerials[channel.index].store(0);
    Mix_HaltChannel(channel.index);
    release(channel.index);
}

void SdlMixerAudioBackend::setVolume(ChannelHandle channel, double volume) {
    if (liveSlot(channel))
        Mix_Volume(channel.index, toMixerVolume(volume));
}

bool SdlMixerAudioBackend::isPlaying(ChannelHandle channel) const {
    return liveSlot(channel) != nullptr;
}

std::optional<ChannelHandle> SdlMixerAudioBackend::playStreamed(int index, Slot& slot,
                                                                const SoundPtr& sound,
                                                                const VorbisData& data,
                                                                double startMs, int loops,
                                                                double volume) {
    double startFrame = std::floor(std::max(0.0, startMs) * m_frequency / 1000.0);
    auto offset =
        static_cast<std::int64_t>(std::min<double>(startFrame, double(data.frames() - 1)));
    auto stream = std::make_unique<Stream>(static_cast<const StreamedSound&>(*sound).data(), offset,
                                           loops, index);
    if (!stream->decoder.ok())
        return std::nullopt;
    auto view = std::make_unique<Mix_Chunk>();
    view->allocated = 0;
    view->abuf = m_carrier.data();
    view->alen = static_cast<Uint32>(m_carrier.size());
    view->volume = MIX_MAX_VOLUME;

    slot.busy = true;
    slot.serial = m_nextSerial++;
    slot.sound = sound;
    slot.view = std::move(view);
    slot.stream = std::move(stream);
    slot.timing = PlayTiming{double(offset) * 1000.0 / m_frequency, m_clock.nowMs(), loops,
                             sound->lengthMs()};
    m_liveSerials[index].store(slot.serial);
    Mix_Volume(index, toMixerVolume(volume));
    // On the idle channel before it starts, so its first buffer is already the sound; the
    // mixer drops a channel's effects when the channel is halted.
    Mix_RegisterEffect(index, &Stream::effect, nullptr, slot.stream.get());
    if (Mix_PlayChannel(index, slot.view.get(), -1) != index) {
        Log::warning(std::string("cannot play ") + sound->asset() + ": " + Mix_GetError());
        Mix_UnregisterEffect(index, &Stream::effect);
        release(index);
        return std::nullopt;
    }
    if (m_capture)
        m_capture->watchChannel(index, sound->asset());
    return ChannelHandle{index, slot.serial};
}

void SdlMixerAudioBackend::release(int index) {
    m_liveSerials[index].store(0);
    Slot& slot = *m_slots[index];
    slot.busy = false;
    slot.serial = 0;
    slot.view.reset();
    slot.stream.reset();
    slot.sound.reset();
}

void SdlMixerAudioBackend::poll() {
    std::vector<Finished> finished;
    {
        std::lock_guard lock(m_finishedMutex);
        finished.swap(m_finished);
    }
    for (const Finished& done : finished) {
        ChannelHandle channel{done.index, done.serial};
        Slot* slot = liveSlot(channel);
        if (!slot)
            continue;
        if (slot->stream) {
            // The carrier loops on: the end was the decoder's.
            m_liveSerials[done.index].store(0);
            Mix_HaltChannel(done.index);
        }
        // Freed before the listeners run, so a listener can start the next play at once.
        release(done.index);
        AudioEvent event(AudioEvent::SOUND_COMPLETE, channel);
        dispatchEvent(event);
    }
}

void SdlMixerAudioBackend::onChannelFinished(int channel) {
    // Audio thread (or inside a halt): no mixer calls here, only the hand-over.
    SdlMixerAudioBackend* self = s_instance.load();
    if (!self || channel < 0 || channel >= static_cast<int>(self->m_slots.size()))
        return;
    std::uint64_t serial = self->m_liveSerials[channel].load();
    if (serial == 0)
        return;
    std::lock_guard lock(self->m_finishedMutex);
    self->m_finished.push_back({channel, serial});
}

} // namespace platform
