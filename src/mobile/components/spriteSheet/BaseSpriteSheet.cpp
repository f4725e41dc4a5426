/*
 * Holds the atlas and drawing scale, and turns changes to either into one redraw through the three
 * layout passes. commitProperties() finds the largest entry, measure() may use it, and
 * updateDisplayList() calls the subclass's updateSpriteSheet(). The dirty and ratio flags live
 * until that last pass, so the earlier passes can still see what changed.
 */
#include "mobile/components/spriteSheet/BaseSpriteSheet.h"

#include "mobile/components/spriteSheet/SpriteSheetData.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace mobile {

namespace {
/// An attribute read as a number with its fraction dropped; what is not a number counts 0.
unsigned wholeAttribute(const pugi::xml_node& node, const char* name) {
    const char* text = node.attribute(name).as_string();
    char* end = nullptr;
    double v = std::strtod(text, &end);
    // Negative and non-finite values must be caught before the cast, which is undefined for them.
    // Text after the number is ignored: "12.7px" gives 12.
    if (end == text || !std::isfinite(v) || v <= 0)
        return 0;
    return static_cast<unsigned>(std::trunc(v));
}
} // namespace

BaseSpriteSheet::BaseSpriteSheet() {
    addEventListener(platform::Event::REMOVED_FROM_STAGE, [this](platform::Event& e) {
        // The target test leaves out removals of other objects. dispose() is virtual, so a
        // subclass's version runs here.
        if (e.target() == this && m_disposeOnRemove)
            dispose();
    });
}

BaseSpriteSheet::~BaseSpriteSheet() = default;

void BaseSpriteSheet::setData(std::shared_ptr<SpriteSheetData> data) {
    if (data == m_data)
        return;
    if (m_data && m_data->disposableData() && m_disposeReplacedData)
        m_data->dispose();
    m_data = std::move(data);
    m_spriteSheetDirty = true;
    invalidateProperties();
    invalidateSize();
    invalidateDisplayList();
    dispatchEvent(platform::Event(DATA_CHANGE));
}

void BaseSpriteSheet::setScaleX(double s) {
    if (s == m_scaleX)
        return;
    m_scaleX = s;
    invalidateRatio();
}

void BaseSpriteSheet::setScaleY(double s) {
    if (s == m_scaleY)
        return;
    m_scaleY = s;
    invalidateRatio();
}

void BaseSpriteSheet::dispose() {
    if (m_data && m_data->disposableData()) {
        m_data->dispose();
        // The drawing samples the picture just let go of: it must neither stay on screen nor
        // come back when the component is shown again.
        graphics().clear();
    }
}

void BaseSpriteSheet::invalidateRatio() {
    // While the flag is up the passes are already requested. This also lets a subclass set the
    // scale inside commitProperties() without requesting them anew.
    if (m_ratioChanged)
        return;
    m_ratioChanged = true;
    invalidateProperties();
    invalidateSize();
    invalidateDisplayList();
}

void BaseSpriteSheet::commitProperties() {
    platform::UIComponent::commitProperties();
    if (!m_spriteSheetDirty || !m_data || !m_data->hasAtlas())
        return;
    unsigned w = 0, h = 0;
    // Each axis has its own maximum: entries of 40x10 and 20x30 give 40x30.
    for (const pugi::xml_node& node : m_data->layoutChildren()) {
        w = std::max(w, wholeAttribute(node, "width"));
        h = std::max(h, wholeAttribute(node, "height"));
    }
    m_maxSymbolWidth = w;
    m_maxSymbolHeight = h;
}

void BaseSpriteSheet::measure() {
    setMeasuredSize(0, 0);
}

void BaseSpriteSheet::updateDisplayList(double width, double height) {
    platform::UIComponent::updateDisplayList(width, height);
    if (m_ratioChanged) {
        // Lowered before drawing, so a scale change made during updateSpriteSheet() requests new
        // passes.
        m_ratioChanged = false;
        m_spriteSheetDirty = true;
    }
    updateSpriteSheet(m_unscaledWidth, m_unscaledHeight);
    m_spriteSheetDirty = false;
}

} // namespace mobile
