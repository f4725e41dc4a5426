/*
 * Steps through an atlas and paints the current record into a shape node. setAnim() replaces the
 * animation and paints at once, renderNextFrame() advances the index first, and both go through
 * draw(), which skips a record equal to m_lastDrawn. The node can be given away by releaseNode()
 * and come back through adoptNode(); m_node keeps pointing at it meanwhile, so the new owner must
 * keep it alive.
 */
#include "mobile/gameEngines/tileLabyrinth/view/SpriteSheetShape.h"

#include "platform/display/Shape.h"
#include "platform/display/Texture.h"

#include <stdexcept>

namespace mobile {

SpriteSheetShape::SpriteSheetShape(double width, double height)
    : m_owned(std::make_unique<platform::Shape>()), m_node(m_owned.get()), m_width(width),
      m_height(height) {}

SpriteSheetShape::~SpriteSheetShape() = default;

void SpriteSheetShape::setWidth(double w) {
    m_width = w;
    // A nominal width of zero gives scale 0 instead of a division by zero. Nothing is painted
    // here; clearing m_lastDrawn lets the next draw() repaint the same record at the new size.
    m_sx = m_anim.width ? m_width / m_anim.width : 0;
    m_lastDrawn = nullptr;
}

void SpriteSheetShape::setHeight(double h) {
    m_height = h;
    m_sy = m_anim.height ? m_height / m_anim.height : 0;
    m_lastDrawn = nullptr;
}

void SpriteSheetShape::setScaleX(double) {
    throw std::logic_error(std::string(SCALE_ERROR) + "scaleX");
}

void SpriteSheetShape::setScaleY(double) {
    throw std::logic_error(std::string(SCALE_ERROR) + "scaleY");
}

void SpriteSheetShape::forgetAnim() {
    if (m_anim.sheet && m_anim.sheet->disposableData())
        m_anim.sheet->dispose();
    m_anim = {};
    m_lastDrawn = nullptr;
    m_index = 0;
    m_fixedFrame.reset();
}

void SpriteSheetShape::setAnim(const AnimData& anim, std::optional<std::string> fixedFrame) {
    forgetAnim();
    m_fixedFrame = std::move(fixedFrame);
    m_anim = anim;
    m_sx = m_anim.width ? m_width / m_anim.width : 0;
    m_sy = m_anim.height ? m_height / m_anim.height : 0;
    draw();
}

void SpriteSheetShape::renderNextFrame() {
    if (m_stopped || m_fixedFrame || !m_anim.sheet)
        return;
    const auto count = static_cast<unsigned>(m_anim.sheet->totalFrames());
    if (count == 0)
        return;
    unsigned previous = m_index;
    // With 3 frames, a looping animation runs 0, 1, 2, 0; a non-looping one stays at 2 and reports
    // its end only on the step from 1 to 2.
    if (++m_index >= count)
        m_index = m_anim.looping ? 0 : count - 1;
    draw();
    if (!m_anim.looping && m_index != previous && m_index == count - 1)
        onAnimEnd();
}

void SpriteSheetShape::draw() {
    if (!m_anim.sheet)
        return;
    const SheetFrame* record = nullptr;
    if (m_fixedFrame)
        record = m_anim.sheet->frameByName(*m_fixedFrame);
    else if (m_index < m_anim.sheet->totalFrames())
        record = m_anim.sheet->frames()[m_index].get();
    const auto& picture = m_anim.sheet->bitmapData();
    if (!record || record == m_lastDrawn || !picture)
        return;
    auto& g = m_node->graphics();
    g.clear();
    const platform::Rect& t = record->texture;
    const platform::Rect& f = record->frame;
    // With scale 2, frame.x -5 and texture width 20, the bitmap is 40 wide at x 10; mirrored in a
    // box 100 wide it starts at 100 - 10 - 40 = 50.
    platform::Rect dst{-f.x * m_sx, -f.y * m_sy, t.width * m_sx, t.height * m_sy};
    if (m_anim.invertX)
        dst.x = m_width + f.x * m_sx - dst.width;
    g.drawBitmapRect(picture, t, dst, true, false, m_anim.invertX);
    m_lastDrawn = record;
}

void SpriteSheetShape::dispose() {
    forgetAnim();
    m_node->graphics().clear();
}

std::unique_ptr<platform::DisplayObject> SpriteSheetShape::releaseNode() {
    return std::move(m_owned);
}

void SpriteSheetShape::adoptNode(std::unique_ptr<platform::DisplayObject> node) {
    // A foreign node is destroyed on return. The match also makes the downcast to Shape valid.
    if (node.get() != m_node)
        return;
    m_owned.reset(static_cast<platform::Shape*>(node.release()));
}

} // namespace mobile
