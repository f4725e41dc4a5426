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
    static constexpr const char* UP_PICTURE = "ButtonAdFree_up_square";
    static constexpr const char* DOWN_PICTURE = "ButtonAdFree_down_square";

    AdFreeButtonSkinSquare() {
        setUpBorderSkin(mobile::Picture::pictureClass(UP_PICTURE));
        setDownBorderSkin(mobile::Picture::pictureClass(DOWN_PICTURE));
    }
};

} // namespace gorvix
