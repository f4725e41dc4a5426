/*
 * Draws a named atlas frame and reports its size to layout, through two static helpers that other
 * components can use without an instance. The setters store a value and invalidate size and
 * drawing. measure() then asks for the frame's size times the frame scale, and updateDisplayList()
 * fills whatever size layout granted, so the scale affects measuring and not the drawing itself.
 */
#include "games/gorvix/skins/SheetFrameImage.h"

#include "mobile/components/spriteSheet/FramePlacement.h"
#include "mobile/components/spriteSheet/SpriteSheetData.h"

namespace gorvix {

using namespace platform;

SheetFrameImage::SheetFrameImage(std::shared_ptr<mobile::SpriteSheetData> data, std::string frame,
                                 double frameScale)
    : m_data(std::move(data)), m_frame(std::move(frame)), m_frameScale(frameScale) {}

void SheetFrameImage::setData(std::shared_ptr<mobile::SpriteSheetData> data) {
    // Without a comparison, passing the same atlas again still forces a new measure and redraw.
    m_data = std::move(data);
    invalidateSize();
    invalidateDisplayList();
}

void SheetFrameImage::setFrame(std::string frame) {
    if (setProperty(m_frame, std::move(frame))) {
        invalidateSize();
        invalidateDisplayList();
    }
}

void SheetFrameImage::setFrameScale(double scale) {
    if (setProperty(m_frameScale, scale)) {
        invalidateSize();
        invalidateDisplayList();
    }
}

Point SheetFrameImage::frameSize(const mobile::SpriteSheetData* data, const std::string& frame,
                                 double scale) {
    auto record = data ? data->frameByName(frame) : nullptr;
    if (!record)
        return {0, 0};
    return {record->frame.width * scale, record->frame.height * scale};
}

void SheetFrameImage::drawInto(UIComponent& target, const mobile::SpriteSheetData* data,
                               const std::string& frame, double w, double h) {
    // Clearing comes before the checks, so a frame that has gone missing leaves no old picture
    // behind.
    target.graphics().clear();
    auto record = data ? data->frameByName(frame) : nullptr;
    if (!record || record->frame.width <= 0 || record->frame.height <= 0 || w <= 0 || h <= 0)
        return;
    // The factors stretch each axis separately: a 100 x 50 frame drawn into 200 x 50 gets 2 and 1.
    mobile::drawFrame(target.graphics(), data->bitmapData(), *record, {0, 0},
                      w / record->frame.width, h / record->frame.height);
}

void SheetFrameImage::measure() {
    Point size = frameSize(m_data.get(), m_frame, m_frameScale);
    setMeasuredSize(size.x, size.y);
}

void SheetFrameImage::updateDisplayList(double width, double height) {
    drawInto(*this, m_data.get(), m_frame, width, height);
}

} // namespace gorvix
