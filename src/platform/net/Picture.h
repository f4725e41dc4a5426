#pragma once

#include <cstdint>
#include <vector>

namespace platform {

/// A decoded picture: rows top to bottom, four bytes per pixel in the order R, G, B, A
/// (SDL_PIXELFORMAT_RGBA32), no padding between rows.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    int pitch() const { return width * 4; }
};

} // namespace platform
