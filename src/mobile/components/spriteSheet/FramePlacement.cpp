#include "mobile/components/spriteSheet/FramePlacement.h"

#include "mobile/components/spriteSheet/SheetFrameData.h"
#include "platform/display/Graphics.h"
#include "platform/display/Texture.h"

#include <stdexcept>

namespace mobile {

FramePlacement placeFrame(const SheetFrameData& frame, platform::Point origin, double sx,
                          double sy) {
    if (sy < 0)
        throw std::invalid_argument("frames can only be mirrored horizontally");
    FramePlacement p;
    p.src = frame.texture;
    // The filled rectangle starts -frame.x * sx from the origin and spans texture.width * sx;
    // with a negative sx that span runs leftwards, so the rectangle is turned round and drawn
    // mirrored.
    const double left = origin.x - frame.frame.x * sx;
    const double width = frame.texture.width * sx;
    p.dst = {width < 0 ? left + width : left, origin.y - frame.frame.y * sy,
             width < 0 ? -width : width, frame.texture.height * sy};
    p.flipX = sx < 0;
    return p;
}

void drawFrame(platform::Graphics& graphics, const std::shared_ptr<platform::Texture>& picture,
               const SheetFrameData& frame, platform::Point origin, double sx, double sy,
               bool smooth) {
    if (!picture || picture->disposed())
        return;
    FramePlacement p = placeFrame(frame, origin, sx, sy);
    graphics.drawBitmapRect(picture, p.src, p.dst, smooth, false, p.flipX);
}

} // namespace mobile
