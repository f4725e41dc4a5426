#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace platform {

/// An Ogg Vorbis file kept compressed in memory, as read from disk; decoded by VorbisStreams.
class VorbisData {
public:
    /// None when the file cannot be read or is no Vorbis stream.
    static std::shared_ptr<const VorbisData> read(const std::filesystem::path& path);

    const std::vector<unsigned char>& bytes() const { return m_bytes; }
    int rate() const { return m_rate; }
    int channels() const { return m_channels; }
    /// Sample frames of one pass.
    std::int64_t frames() const { return m_frames; }

private:
    std::vector<unsigned char> m_bytes;
    int m_rate = 0;
    int m_channels = 0;
    std::int64_t m_frames = 0;
};

/// One decoder over compressed data, giving interleaved signed 16-bit stereo frames (a mono file
/// is sent to both sides). Not thread-safe: one play owns it, on the audio thread.
class VorbisStream {
public:
    explicit VorbisStream(std::shared_ptr<const VorbisData> data);
    ~VorbisStream();
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;

    bool ok() const { return m_ok; }
    /// Goes to a sample frame, clamped to the stream.
    bool seek(std::int64_t frame);
    /// Writes up to `frames` stereo frames; fewer only at the end of the stream.
    int read(std::int16_t* out, int frames);

private:
    friend class VorbisData;
    struct Decoder;
    std::shared_ptr<const VorbisData> m_data;
    std::unique_ptr<Decoder> m_decoder;
    bool m_ok = false;
    std::vector<std::int16_t> m_mono;
};

} // namespace platform
