/*
 * Ties a two-state button to an atlas and tells its skin when the picture must be rebuilt. The
 * atlas arrives through setData or from a style factory. A new atlas or a changed frame style sets
 * a dirty flag, and the next display pass hands that on to the skin once, however many changes
 * came before it.
 */
#include "mobile/components/spriteSheet/SpriteSheetButton.h"

#include "mobile/components/buttons/SpriteSheetButtonSkin.h"
#include "mobile/components/spriteSheet/SpriteSheetData.h"

namespace mobile {

SpriteSheetButton::SpriteSheetButton() {
    addEventListener(platform::Event::REMOVED_FROM_STAGE, [this](platform::Event& e) {
        // The target test ignores events of other objects. The atlas disposed is the shared object
        // itself, so other components holding it lose its bitmap too.
        if (e.target() == this && m_disposeOnRemove && m_data && m_data->disposableData())
            m_data->dispose();
    });
}

SpriteSheetButton::~SpriteSheetButton() = default;

void SpriteSheetButton::setData(std::shared_ptr<SpriteSheetData> data) {
    if (data == m_data)
        return;
    m_data = std::move(data);
    invalidateSize();
    invalidateProperties();
    invalidateDisplayList();
    markSkinDirty();
    dispatchEvent(platform::Event(DATA_CHANGE));
}

void SpriteSheetButton::markSkinDirty() {
    m_skinDirty = true;
    invalidateDisplayList();
}

void SpriteSheetButton::takeSheetDataStyle() {
    const platform::StyleValue style = getStyle("sheetData");
    // A style without a usable factory keeps the current atlas.
    if (const auto* factory = platform::styleAny<SheetDataFactory>(style); factory && *factory)
        setData((*factory)());
}

void SpriteSheetButton::createChildren() {
    platform::Button::createChildren();
    takeSheetDataStyle();
}

void SpriteSheetButton::styleChanged(const std::string& key) {
    platform::Button::styleChanged(key);
    if (key.empty() || key == "styleName" || key == "frameUp" || key == "frameDown")
        markSkinDirty();
    if (key == "sheetData")
        takeSheetDataStyle();
    if (key == "disposeOnRemove") {
        platform::StyleValue flag = getStyle("disposeOnRemove");
        if (auto* on = std::get_if<bool>(&flag))
            m_disposeOnRemove = *on;
    }
}

void SpriteSheetButton::updateDisplayList(double width, double height) {
    platform::Button::updateDisplayList(width, height);
    if (!m_skinDirty)
        return;
    // Cleared first, so a change made while the skin reacts asks for another pass.
    m_skinDirty = false;
    if (auto* sheetSkin = dynamic_cast<SpriteSheetButtonSkin*>(skin())) {
        sheetSkin->setSkinChanged();
        invalidateSkinState();
    }
}

} // namespace mobile
