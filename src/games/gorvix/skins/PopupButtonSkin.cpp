/*
 * Draws a popup button from the frames of its host's sprite sheet. Only measuring and drawing are
 * replaced; the click sound and the disabled fade come from PictureButtonSkin.
 */
#include "games/gorvix/skins/PopupButtonSkin.h"

#include "games/gorvix/popups/PopupSheetButton.h"
#include "games/gorvix/skins/SheetFrameImage.h"

namespace gorvix {

void PopupButtonSkin::measure() {
    auto* host = dynamic_cast<PopupSheetButton*>(hostComponent());
    if (!host) {
        setMeasuredSize(0, 0);
        return;
    }
    // Measures the up frame whatever the state, so pressing the button doesn't change its measured
    // size.
    platform::Point size = SheetFrameImage::frameSize(
        host->data().get(), host->getStyleString("frameUp"), host->frameScale());
    setMeasuredSize(size.x, size.y);
}

void PopupButtonSkin::updateDisplayList(double width, double height) {
    auto* host = dynamic_cast<PopupSheetButton*>(hostComponent());
    if (!host) {
        graphics().clear();
        return;
    }
    SheetFrameImage::drawInto(*this, host->data().get(), host->currentFrame(), width, height);
}

} // namespace gorvix
