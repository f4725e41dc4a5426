/*
 * Puts one picture in both border slots and centres it in a fixed box that is also the touch area.
 */
#include "games/gorvix/components/buttons/suportClasses/ArrowButtonSkin.h"

#include "mobile/lib/Picture.h"

#include <cmath>

namespace gorvix {

ArrowButtonSkin::ArrowButtonSkin(const std::string& image) {
    platform::ClassFactory picture = mobile::Picture::pictureClass(image);
    setUpBorderSkin(picture);
    setDownBorderSkin(picture);
}

// Ignores the button state, so a press never swaps the picture.
platform::ClassFactory ArrowButtonSkin::getBorderClassForCurrentState() const {
    return m_upBorderSkin;
}

// Whole-pixel offsets, rounded down: a 51 wide picture leaves 13, half is 6.5, so x is 6; a 71
// wide one leaves -7 and starts at -4.
platform::Point ArrowButtonSkin::picturePosition(double pictureWidth, double pictureHeight) {
    return {std::floor(std::trunc(NOMINAL_SIZE - pictureWidth) / 2),
            std::floor(std::trunc(NOMINAL_SIZE - pictureHeight) / 2)};
}

void ArrowButtonSkin::layoutBorder(double width, double height) {
    (void)width;
    (void)height;
    // A clear fill under the picture, so touches anywhere in the box reach the button.
    graphics().clear();
    graphics().beginFill(0x000000, 0);
    graphics().drawRect(0, 0, NOMINAL_SIZE, NOMINAL_SIZE);
    graphics().endFill();
    // Without a current picture the touch box is still drawn.
    if (platform::DisplayObject* picture = currentPicture()) {
        platform::Point at = picturePosition(picture->width(), picture->height());
        picture->setPosition(at.x, at.y);
    }
}

} // namespace gorvix
