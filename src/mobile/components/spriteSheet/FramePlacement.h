#pragma once

#include "platform/display/Geometry.h"

#include <memory>

namespace platform {
class Graphics;
class Texture;
} // namespace platform

namespace mobile {

class SheetFrameData;

/// Where a (possibly trimmed) atlas frame lands when it is drawn at `origin` (the top-left
/// corner of the untrimmed frame) with scales (sx, sy): the picture rectangle to sample and the
/// rectangle it fills, so the trimmed pixels sit where they sat in the untrimmed frame. A
/// negative sx mirrors the frame horizontally; the origin then stands for the right edge of the
/// box. `dst` is always normalised to a positive size, with `flipX` telling the mirror.
struct FramePlacement {
    platform::Rect src;
    platform::Rect dst;
    bool flipX = false;
};

/// The one placement rule every drawer of atlas frames uses (sprite components, bitmap text,
/// button skins, maze sprites, floating score). Throws std::invalid_argument for a negative sy:
/// only horizontal mirroring exists.
FramePlacement placeFrame(const SheetFrameData& frame, platform::Point origin, double sx,
                          double sy);

/// Appends one bitmap rectangle for the frame to `graphics`, placed by placeFrame. Nothing is
/// drawn when the picture is missing or disposed. The filled rectangle never leaves the frame's
/// own pixels, so the picture is never repeated.
void drawFrame(platform::Graphics& graphics, const std::shared_ptr<platform::Texture>& picture,
               const SheetFrameData& frame, platform::Point origin, double sx, double sy,
               bool smooth = true);

} // namespace mobile
