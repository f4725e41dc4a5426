#pragma once

#include "mobile/components/buttons/ImageButtonSkin.h"
#include "mobile/lib/Picture.h"

namespace gorvix {

/// The look of the square ad-free edition button: `ButtonAdFree_up_square`, and
/// `ButtonAdFree_down_square` while pressed.
class AdFreeButtonSkinSquare : public mobile::ImageButtonSkin {
public:
    static constexpr double NOMINAL_WIDTH = 225;
    static constexpr double NOMINAL_HEIGHT = 109;

    AdFreeButtonSkinSquare() {
        setUpBorderSkin(mobile::Picture::pictureClass("ButtonAdFree_up_square"));
        setDownBorderSkin(mobile::Picture::pictureClass("ButtonAdFree_down_square"));
    }
};

} // namespace gorvix
