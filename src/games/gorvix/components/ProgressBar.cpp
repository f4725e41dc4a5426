/*
 * Shows a value as a partly masked fill between a trough and a frame. The setters store a number,
 * announce the change and mark the mask dirty; the next display update then works out the fill's
 * width and cuts or hides it. Several changes before that update cost one redraw.
 */
#include "games/gorvix/components/ProgressBar.h"

#include "mobile/lib/Picture.h"
#include "platform/display/Sprite.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace gorvix {

namespace {
platform::DisplayObject* addPicture(platform::DisplayObjectContainer& parent, const char* name) {
    platform::DisplayObject* picture =
        parent.addChild(mobile::Picture::pictureClass(name).create());
    picture->setPosition(0, ProgressBar::MARGIN_TOP);
    return picture;
}
} // namespace

// NaN equals nothing, itself included, so the first setValue() gets past the equality check
// whatever it brings.
ProgressBar::ProgressBar() : m_value(std::numeric_limits<double>::quiet_NaN()) {}

void ProgressBar::setMaxValue(double maxValue) {
    if (m_maxValue == maxValue)
        return;
    m_maxValue = maxValue;
    dispatchEvent(platform::Event(MAX_VALUE_CHANGE));
    maskChanged();
}

void ProgressBar::setValue(double value) {
    if (m_value == value)
        return;
    // With a maximum of 10, setting 15 stores 10; setting 15 again still differs from the stored
    // 10, so the event is sent once more.
    m_value = value > m_maxValue ? m_maxValue : value;
    dispatchEvent(platform::Event(VALUE_CHANGE));
    maskChanged();
}

void ProgressBar::maskChanged() {
    m_maskDirty = true;
    invalidateDisplayList();
}

std::optional<double> ProgressBar::fillWidth(double value, double maxValue, double fillWidth) {
    // A maximum of 0 or below, or a value of 0 or below, would give an infinite, NaN or
    // negative width: those show an empty bar.
    if (!(maxValue > 0) || !(value > 0) || !(fillWidth > 0))
        return std::nullopt;
    // 3 of 10 over a fill 200 wide shows 60. The cap at 1 matters when the maximum was lowered
    // below a value already stored.
    return std::min(value / maxValue, 1.0) * fillWidth;
}

void ProgressBar::createChildren() {
    m_background = addPicture(*this, "ProgressBarBackground");
    // The fill gets a holder of its own so that mask and visibility touch neither trough nor
    // frame. The order of adding is the stacking order, with the frame on top.
    m_fillHolder = addChild(std::make_unique<platform::Sprite>());
    m_fill = addPicture(*m_fillHolder, "ProgressBarFill");
    m_border = addPicture(*this, "ProgressBarBorder");
    m_fillHolder->setVisible(false);
}

void ProgressBar::measure() {
    double w = m_border->width();
    // The pictures start 2 above the bar's origin, so a frame 20 high reaches down to 18, the
    // height reported here.
    double h = m_border->height() - 2;
    setMeasuredSize(w, h);
    setMeasuredMinSize(w, h);
}

void ProgressBar::updateDisplayList(double width, double height) {
    UIComponent::updateDisplayList(width, height);
    if (!m_maskDirty)
        return;
    m_maskDirty = false;
    m_maskArea.reset();
    if (std::optional<double> w = fillWidth(m_value, m_maxValue, m_fill->width()))
        m_maskArea = platform::Rect{0, 0, *w, m_fill->height() - 2};
    m_fillHolder->setMaskRect(m_maskArea);
    m_fillHolder->setVisible(m_maskArea.has_value());
}

} // namespace gorvix
