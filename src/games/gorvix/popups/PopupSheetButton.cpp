/*
 * Keeps the atlas, the scale and two frame names for a skin to draw, and asks for a new measure
 * and drawing when the atlas or scale changes.
 */
#include "games/gorvix/popups/PopupSheetButton.h"

#include "games/gorvix/skins/PopupButtonSkin.h"

namespace gorvix {

PopupSheetButton::PopupSheetButton(std::string frameUp, std::string frameDown) {
    setStyle("frameUp", std::move(frameUp));
    setStyle("frameDown", std::move(frameDown));
    setSkinClass({"PopupButtonSkin", [] { return std::make_unique<PopupButtonSkin>(); }});
}

void PopupSheetButton::setData(std::shared_ptr<mobile::SpriteSheetData> data) {
    m_data = std::move(data);
    redraw();
}

void PopupSheetButton::setFrameScale(double scale) {
    if (setProperty(m_frameScale, scale))
        redraw();
}

std::string PopupSheetButton::currentFrame() const {
    // Every state other than "down" shows the up frame.
    return getStyleString(getCurrentSkinState() == "down" ? "frameDown" : "frameUp");
}

void PopupSheetButton::redraw() {
    invalidateSize();
    invalidateDisplayList();
    // Data may be set before a skin exists; then only the button itself is invalidated.
    if (skin()) {
        skin()->invalidateSize();
        skin()->invalidateDisplayList();
    }
}

} // namespace gorvix
