#pragma once

#include "platform/display/Geometry.h"

namespace mobile {

/// One frame of an atlas: where its pixels lie in the picture (`texture`) and its trim box
/// (`frame`: x and y are minus the offset of the pixels inside the untrimmed frame, width and
/// height the untrimmed size). Records are shared by reference, so identity tells an animation
/// whether the next frame differs from the one on screen.
class SheetFrameData {
public:
    SheetFrameData(const platform::Rect& texture, const platform::Rect& frame)
        : texture(texture), frame(frame) {}

    /// True when `other` exists and both rectangles match field by field.
    bool equals(const SheetFrameData* other) const {
        return other && other->texture == texture && other->frame == frame;
    }

    platform::Rect texture;
    platform::Rect frame;
};

} // namespace mobile
