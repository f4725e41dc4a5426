/*
 * Applies and combines linear colour changes on the four channels of a pixel. Results are rounded
 * and clamped only in apply(), so a chain joined with concat() loses nothing between its steps.
 */
#include "platform/display/ColorTransform.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
std::uint32_t channel(std::uint32_t v, double mul, double off) {
    double r = std::round(v * mul + off);
    return static_cast<std::uint32_t>(std::clamp(r, 0.0, 255.0));
}
bool unit(double m) {
    return m >= 0 && m <= 1;
}
} // namespace

bool ColorTransform::isModulationOnly() const {
    return unit(redMultiplier) && unit(greenMultiplier) && unit(blueMultiplier) &&
           unit(alphaMultiplier) && redOffset == 0 && greenOffset == 0 && blueOffset == 0 &&
           alphaOffset == 0;
}

// Putting v * m + o through n gives v * (m * n.m) + (o * n.m + n.o), so the earlier offset is
// scaled too: offset 100 followed by multiplier 0.5 and offset 10 gives 60. Doubling then halving
// keeps 200 at 200, where two apply() calls would clamp it to 255 in between.
ColorTransform ColorTransform::concat(const ColorTransform& n) const {
    return {redMultiplier * n.redMultiplier,
            greenMultiplier * n.greenMultiplier,
            blueMultiplier * n.blueMultiplier,
            alphaMultiplier * n.alphaMultiplier,
            redOffset * n.redMultiplier + n.redOffset,
            greenOffset * n.greenMultiplier + n.greenOffset,
            blueOffset * n.blueMultiplier + n.blueOffset,
            alphaOffset * n.alphaMultiplier + n.alphaOffset};
}

std::uint32_t ColorTransform::apply(std::uint32_t argb) const {
    std::uint32_t a = channel(argb >> 24, alphaMultiplier, alphaOffset);
    std::uint32_t r = channel((argb >> 16) & 0xFF, redMultiplier, redOffset);
    std::uint32_t g = channel((argb >> 8) & 0xFF, greenMultiplier, greenOffset);
    std::uint32_t b = channel(argb & 0xFF, blueMultiplier, blueOffset);
    return (a << 24) | (r << 16) | (g << 8) | b;
}

} // namespace platform
