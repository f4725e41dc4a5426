/*
 * Decodes Ogg Vorbis data held in memory into 16-bit stereo frames through libvorbisfile. Loading
 * reads the whole file, opens a temporary decoder on the bytes to check them and take the rate,
 * channel count and length, then shares the result as const. A stream opens its own decoder over
 * the same bytes, so several can play one asset from separate positions. Seeking and reading fail
 * at once unless that open succeeded.
 */
#include "platform/audio/VorbisStream.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace platform {

/// The decoder reads the bytes through callbacks, as from a file.
struct VorbisStream::Decoder {
    OggVorbis_File file{};
    const std::vector<unsigned char>* bytes = nullptr;
    std::size_t at = 0;
    bool open = false;

    static std::size_t readBytes(void* out, std::size_t size, std::size_t count, void* self) {
        auto* d = static_cast<Decoder*>(self);
        std::size_t want = size * count;
        std::size_t left = d->bytes->size() - d->at;
        // Cut to what is left, so the end gives 0, which the library takes as end of file: with
        // 100 bytes and `at` = 90, a request for 20 gives 10, then 0.
        std::size_t n = std::min(want, left);
        std::memcpy(out, d->bytes->data() + d->at, n);
        d->at += n;
        return size ? n / size : 0;
    }
    static int seekBytes(void* self, ogg_int64_t offset, int whence) {
        auto* d = static_cast<Decoder*>(self);
        ogg_int64_t base = whence == SEEK_SET   ? 0
                           : whence == SEEK_CUR ? ogg_int64_t(d->at)
                                                : ogg_int64_t(d->bytes->size());
        ogg_int64_t to = base + offset;
        // The end itself is a valid position; a refused seek leaves `at` where it was.
        if (to < 0 || to > ogg_int64_t(d->bytes->size()))
            return -1;
        d->at = std::size_t(to);
        return 0;
    }
    static long tellBytes(void* self) { return long(static_cast<Decoder*>(self)->at); }

    bool openOver(const std::vector<unsigned char>& data) {
        bytes = &data;
        // There is no close callback, as the decoder only borrows the bytes, which must outlive
        // it. `this` is kept as the data source, so a Decoder must not move while open.
        ov_callbacks callbacks{&Decoder::readBytes, &Decoder::seekBytes, nullptr,
                               &Decoder::tellBytes};
        open = ov_open_callbacks(this, &file, nullptr, 0, callbacks) == 0;
        return open;
    }
    ~Decoder() {
        if (open)
            ov_clear(&file);
    }
};

std::shared_ptr<const VorbisData> VorbisData::read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return nullptr;
    auto data = std::make_shared<VorbisData>();
    data->m_bytes.assign(std::istreambuf_iterator<char>(in), {});
    VorbisStream::Decoder probe;
    if (!probe.openOver(data->m_bytes))
        return nullptr;
    vorbis_info* info = ov_info(&probe.file, -1);
    ogg_int64_t frames = ov_pcm_total(&probe.file, -1);
    // ov_pcm_total is negative on error. More than two channels are refused because
    // VorbisStream::read handles only mono and stereo.
    if (!info || frames <= 0 || info->channels < 1 || info->channels > 2)
        return nullptr;
    data->m_rate = int(info->rate);
    data->m_channels = info->channels;
    data->m_frames = frames;
    return data;
}

VorbisStream::VorbisStream(std::shared_ptr<const VorbisData> data)
    : m_data(std::move(data)), m_decoder(std::make_unique<Decoder>()) {
    m_ok = m_data && m_decoder->openOver(m_data->bytes());
}

// Defined here because unique_ptr needs the complete Decoder to delete it.
VorbisStream::~VorbisStream() = default;

bool VorbisStream::seek(std::int64_t frame) {
    if (!m_ok)
        return false;
    frame = std::clamp<std::int64_t>(frame, 0, m_data->frames());
    return ov_pcm_seek(&m_decoder->file, frame) == 0;
}

int VorbisStream::read(std::int16_t* out, int frames) {
    if (!m_ok)
        return 0;
    const int channels = m_data->channels();
    int done = 0;
    while (done < frames) {
        int want = frames - done;
        char* target;
        if (channels == 2) {
            target = reinterpret_cast<char*>(out + done * 2);
        } else {
            m_mono.resize(std::size_t(want));
            target = reinterpret_cast<char*>(m_mono.data());
        }
        int section = 0;
        // One call may give fewer frames than asked, hence the loop. The arguments ask for
        // little-endian, 2-byte, signed samples; `got` counts bytes, so 4096 is 1024 stereo frames
        // or 2048 mono ones.
        long got = ov_read(&m_decoder->file, target, want * channels * 2, 0, 2, 1, &section);
        if (got == OV_HOLE)
            continue; // a gap in the data: decoding goes on after it
        if (got <= 0)
            break;
        int gotFrames = int(got / (channels * 2));
        if (channels == 1)
            for (int i = 0; i < gotFrames; ++i)
                out[(done + i) * 2] = out[(done + i) * 2 + 1] = m_mono[std::size_t(i)];
        done += gotFrames;
    }
    return done;
}

} // namespace platform
