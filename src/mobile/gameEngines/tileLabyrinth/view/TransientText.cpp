/*
 * Draws a text glyph by glyph into a shape and takes it through two phases, a wait counted in
 * calls and a float measured in milliseconds. init() rewinds the phases and keeps the view,
 * setXY() sets the height the float starts from, and enterFrame() finally unregisters the object
 * from that view. Changing the text or the glyph size rebuilds the whole drawing.
 */
#include "mobile/gameEngines/tileLabyrinth/view/TransientText.h"

#include "mobile/gameEngines/tileLabyrinth/view/IView.h"
#include "mobile/gameEngines/tileLabyrinth/view/SheetAtlas.h"

#include "platform/display/Shape.h"

namespace mobile {

TransientText::TransientText(std::shared_ptr<SheetAtlas> font, unsigned plane, double glyphWidth,
                             double glyphHeight)
    : m_owned(std::make_unique<platform::Shape>()), m_node(m_owned.get()), m_font(std::move(font)),
      m_plane(plane), m_glyphWidth(glyphWidth), m_glyphHeight(glyphHeight) {}

TransientText::~TransientText() = default;

void TransientText::setText(std::string text) {
    m_text = std::move(text);
    redraw();
}

void TransientText::setWidth(double w) {
    m_glyphWidth = w;
    redraw();
}

void TransientText::setHeight(double h) {
    m_glyphHeight = h;
    redraw();
}

void TransientText::redraw() {
    auto& g = m_node->graphics();
    g.clear();
    if (!m_font || !m_font->bitmapData())
        return;
    double pen = 0;
    for (char c : m_text) {
        const SheetFrame* f = m_font->frameByName(std::string(1, c));
        // A character the font lacks takes no width, so the next glyph closes up.
        if (!f)
            continue;
        double sx = f->frame.width ? m_glyphWidth / f->frame.width : 0;
        double sy = f->frame.height ? m_glyphHeight / f->frame.height : 0;
        g.drawBitmapRect(m_font->bitmapData(), f->texture,
                         {pen - f->frame.x * sx, -f->frame.y * sy, f->texture.width * sx,
                          f->texture.height * sy},
                         true);
        pen += m_glyphWidth;
    }
}

void TransientText::init(IView& view) {
    m_view = &view;
    m_phase = 0;
    m_counter = 0;
    m_timeNoted = false;
    redraw();
}

void TransientText::setXY(double x, double y) {
    m_node->setPosition(x, y);
    // Each float step is computed from this base and not from the node's last position, so uneven
    // frame times add no drift.
    m_y0 = y;
}

void TransientText::enterFrame(double time) {
    if (m_phase == 0) {
        if (!m_timeNoted) {
            m_timeNoted = true;
            return;
        }
        // The first call only sets m_timeNoted. Calls two to five count 1 to 4, where the integer
        // division by 5 gives 0; the sixth counts 5, gets 1 and starts the float at p = 0.
        ++m_counter;
        if (m_counter / (FLASH_VISIBLE + FLASH_INVISIBLE) <= NUM_FLASHES)
            return;
        m_phase = 1;
        m_phaseStart = time;
    }
    // After 250 ms p is 0.5: half a glyph height up, opacity 0.75.
    double p = (time - m_phaseStart) / FLOAT_TIME;
    if (p > 1) {
        // The view disposes it; it is not called again in this pass.
        if (IView* view = m_view)
            view->unregisterVisual(*this);
        // No member may be touched after unregistering, since the view may have dropped the last
        // reference.
        return;
    }
    m_node->setY(m_y0 - p * FLOAT_DISTANCE * m_glyphHeight);
    m_node->setAlpha(1 - p * p);
}

void TransientText::dispose() {
    m_font.reset();
    m_view = nullptr;
    m_node->graphics().clear();
}

platform::DisplayObject* TransientText::displayNode() {
    return m_node;
}

std::unique_ptr<platform::DisplayObject> TransientText::releaseDisplayNode() {
    return std::move(m_owned);
}

void TransientText::adoptDisplayNode(std::unique_ptr<platform::DisplayObject> node) {
    if (node.get() == m_node)
        m_owned.reset(static_cast<platform::Shape*>(node.release()));
}

} // namespace mobile
