/*
 * Paints a rectangle of the skin's current size on begin and wipes all its graphics on end.
 */
#include "mobile/components/skins/ScrollerPlainSkin.h"

namespace mobile {

void ScrollerPlainSkin::beginHighlightCapture() {
    graphics().clear();
    graphics().beginFill(0x000000, 1);
    graphics().drawRect(0, 0, width(), height());
    graphics().endFill();
}

void ScrollerPlainSkin::endHighlightCapture() {
    graphics().clear();
}

} // namespace mobile
