/*
 * Turns a frame name into an atlas record, sizes the component from that record and draws it from
 * the atlas picture. Setting a name only marks the sheet dirty; the lookup waits for
 * commitProperties, and measure and updateSpriteSheet then work from the record it stored.
 */
#include "mobile/components/spriteSheet/SpriteSheet.h"

#include "mobile/components/spriteSheet/FramePlacement.h"
#include "mobile/components/spriteSheet/SpriteSheetData.h"

#include <stdexcept>

namespace mobile {

void SpriteSheet::setFrame(std::string name) {
    if (name == m_frame)
        return;
    m_frame = std::move(name);
    setSpriteSheetDirty();
    invalidateRatio();
    dispatchEvent(platform::Event(FRAME_CHANGE));
}

void SpriteSheet::commitProperties() {
    BaseSpriteSheet::commitProperties();
    if (!spriteSheetDirty() || !data() || m_frame.empty())
        return;
    auto found = data()->frameByName(m_frame);
    if (!found) {
        // The old record may belong to another atlas: never draw it from this one's picture.
        m_frameData.reset();
        throw std::runtime_error("SpriteSheet frame \"" + m_frame + "\" wasn't found.");
    }
    m_frameData = std::move(found);
}

void SpriteSheet::measure() {
    // A 64 by 32 frame at scale 0.5 measures 32 by 16, trimmed margins included.
    if (m_frameData && (spriteSheetDirty() || ratioChanged()))
        setMeasuredSize(m_frameData->frame.width * scaleX(), m_frameData->frame.height * scaleY());
}

void SpriteSheet::updateSpriteSheet(double, double) {
    if (!m_frameData || !data() || !data()->bitmapData())
        return;
    graphics().clear();
    drawFrame(graphics(), data()->bitmapData(), *m_frameData, {0, 0}, scaleX(), scaleY());
}

} // namespace mobile
