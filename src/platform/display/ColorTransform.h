#pragma once

#include <cstdint>

namespace platform {

/// Per-channel multipliers and offsets (offsets in 0..255), applied as
///   channel' = clamp(channel * multiplier + offset).
/// Pixels are 0xAARRGGBB, not premultiplied.
struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    bool operator==(const ColorTransform&) const = default;

    bool isIdentity() const { return *this == ColorTransform{}; }
    /// Multipliers within 0..1 and no offsets: what a texture colour/alpha modulation draws
    /// exactly.
    bool isModulationOnly() const;
    /// This transform followed by `next` (a child's transform concatenated with its parent's).
    ColorTransform concat(const ColorTransform& next) const;
    std::uint32_t apply(std::uint32_t argb) const;
};

} // namespace platform
