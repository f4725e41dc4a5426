/*
 * Judges a picture by its leading bytes alone. `check` asks `readSize` for the claimed size; that
 * picks a parser by signature, and the parsers work through the byte helpers. Parsers hand back
 * the claim as it stands, even zero, so the range test lives in `check`. `sideFor` supplies a side
 * limit a caller can pass to it.
 */
#include "platform/display/PictureLimits.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace platform {

namespace {
std::uint32_t byteAt(std::string_view b, std::size_t i) {
    // Plain `char` may be signed: without the cast 0xFF would widen to 0xFFFFFFFF and spoil the
    // shifts and comparisons.
    return static_cast<unsigned char>(b[i]);
}
std::uint32_t bigEndian16(std::string_view b, std::size_t i) {
    return byteAt(b, i) << 8 | byteAt(b, i + 1);
}
std::uint32_t bigEndian32(std::string_view b, std::size_t i) {
    return bigEndian16(b, i) << 16 | bigEndian16(b, i + 2);
}
std::uint32_t littleEndian16(std::string_view b, std::size_t i) {
    return byteAt(b, i) | byteAt(b, i + 1) << 8;
}
std::int32_t littleEndian32(std::string_view b, std::size_t i) {
    return static_cast<std::int32_t>(littleEndian16(b, i) | littleEndian16(b, i + 2) << 16);
}

std::optional<PictureLimits::Size> pngSize(std::string_view b) {
    // The signature, then the IHDR chunk, which must come first.
    if (b.size() < 24 || b.substr(12, 4) != "IHDR")
        return std::nullopt;
    return PictureLimits::Size{bigEndian32(b, 16), bigEndian32(b, 20)};
}

std::optional<PictureLimits::Size> jpegSize(std::string_view b) {
    // Segment by segment to the first start-of-frame, which holds the size.
    std::size_t i = 2;
    while (i + 4 <= b.size()) {
        if (byteAt(b, i) != 0xFF)
            return std::nullopt;
        std::uint32_t marker = byteAt(b, i + 1);
        // Steps one byte, not two, since the next 0xFF may be the one that starts the marker.
        if (marker == 0xFF) { // fill byte
            ++i;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) { // no length follows
            i += 2;
            continue;
        }
        std::uint32_t length = bigEndian16(b, i + 2);
        // C4, C8 and CC lie inside the range but do not start a frame, so their segments are
        // skipped by length.
        bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (i + 9 > b.size())
                return std::nullopt;
            // Height is stored before width, hence the swapped offsets.
            return PictureLimits::Size{bigEndian16(b, i + 7), bigEndian16(b, i + 5)};
        }
        if (marker == 0xD9 || marker == 0xDA || length < 2)
            return std::nullopt; // the image data began (or ended) without a frame header
        // The length counts its own two bytes but not the marker: a segment at 2 with length 16
        // puts the next at 20.
        i += 2 + length;
    }
    return std::nullopt;
}

std::optional<PictureLimits::Size> gifSize(std::string_view b) {
    if (b.size() < 10)
        return std::nullopt;
    PictureLimits::Size screen{littleEndian16(b, 6), littleEndian16(b, 8)};
    // A frame may claim more than the screen: the first one is checked too when it is there.
    std::size_t i = 13;
    // The low three bits give the colour table's size, three bytes an entry: 7 means 256 entries,
    // so 768 bytes to skip.
    if (byteAt(b, 10) & 0x80)
        i += 3u * (2u << (byteAt(b, 10) & 7));
    while (i < b.size() && byteAt(b, i) == 0x21) { // extension blocks before the frame
        // Past the introducer and label come sub-blocks, each a count and that many bytes; a zero
        // count ends them.
        i += 2;
        while (i < b.size() && byteAt(b, i) != 0)
            i += 1 + byteAt(b, i);
        ++i;
    }
    if (i + 9 <= b.size() && byteAt(b, i) == 0x2C) {
        // Each axis takes the larger claim: a 10 x 10 screen with a 5000 x 20 frame gives 5000 x
        // 20.
        screen.width = std::max<std::int64_t>(screen.width, littleEndian16(b, i + 5));
        screen.height = std::max<std::int64_t>(screen.height, littleEndian16(b, i + 7));
    }
    return screen;
}

std::optional<PictureLimits::Size> bmpSize(std::string_view b) {
    if (b.size() < 26)
        return std::nullopt;
    // Height is negative for rows stored top first.
    std::int64_t height = littleEndian32(b, 22);
    // Negated as 64 bits, so even -2147483648 has a positive counterpart. A negative width stays
    // negative and `check` refuses it.
    return PictureLimits::Size{littleEndian32(b, 18), height < 0 ? -height : height};
}
} // namespace

std::optional<PictureLimits::Size> PictureLimits::readSize(std::string_view b) {
    if (b.size() >= 8 && b.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8))
        return pngSize(b);
    if (b.size() >= 3 && byteAt(b, 0) == 0xFF && byteAt(b, 1) == 0xD8 && byteAt(b, 2) == 0xFF)
        return jpegSize(b);
    if (b.size() >= 6 && (b.substr(0, 6) == "GIF87a" || b.substr(0, 6) == "GIF89a"))
        return gifSize(b);
    if (b.size() >= 2 && b.substr(0, 2) == "BM")
        return bmpSize(b);
    return std::nullopt;
}

std::int64_t PictureLimits::sideFor(std::int64_t displaySide) {
    // A display can only lower the limit: 2048 gives 2048, 16384 gives 4096.
    return displaySide > 0 ? std::min(MAX_SIDE, displaySide) : MAX_SIDE;
}

bool PictureLimits::check(std::string_view bytes, const std::string& name, std::int64_t maxSide) {
    std::optional<Size> size = readSize(bytes);
    if (!size) {
        Log::warning("picture " + name + " refused: not a PNG, JPEG, GIF or BMP picture, or " +
                     "its header is damaged");
        return false;
    }
    // The product is reached only once both sides are within `maxSide`. It matters when `maxSide`
    // exceeds MAX_SIDE: at 8192, 8192 x 2048 passes and 8192 x 2049 does not.
    if (size->width <= 0 || size->height <= 0 || size->width > maxSide || size->height > maxSide ||
        size->width * size->height > MAX_PIXELS) {
        Log::warning("picture " + name + " refused: it claims " + std::to_string(size->width) +
                     " x " + std::to_string(size->height) + " pixels, more than " +
                     std::to_string(maxSide) + " on a side or " + std::to_string(MAX_PIXELS) +
                     " in all");
        return false;
    }
    return true;
}

} // namespace platform
