#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The size a picture's header claims, read before anything is decoded: a decoder sets aside
/// memory for the claimed size first, so a few bytes claiming 65535 x 65535 would take
/// gigabytes. Only the formats the game's pictures come in are read (PNG, JPEG, GIF, BMP); a
/// picture of any other format, or with a broken header, is refused.
class PictureLimits {
public:
    struct Size {
        std::int64_t width = 0;
        std::int64_t height = 0;
    };

    /// Above the largest packaged picture (3200 pixels on its long side, 4.8 million in all)
    /// with room to grow, and within what every desktop graphics card can hold.
    static constexpr std::int64_t MAX_SIDE = 4096;
    static constexpr std::int64_t MAX_PIXELS = MAX_SIDE * MAX_SIDE;

    /// The claimed size; none when the format is not one of the above or the header is cut.
    static std::optional<Size> readSize(std::string_view bytes);
    /// The side limit for a display whose largest texture has `displaySide` pixels (0 when not
    /// known).
    static std::int64_t sideFor(std::int64_t displaySide);
    /// True when `bytes` may be decoded; otherwise logs why, naming the picture.
    static bool check(std::string_view bytes, const std::string& name,
                      std::int64_t maxSide = MAX_SIDE);
};

} // namespace platform
