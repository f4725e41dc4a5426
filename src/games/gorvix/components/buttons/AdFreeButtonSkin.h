#pragma once

#include "mobile/components/buttons/ImageButtonSkin.h"
#include "mobile/lib/Picture.h"

namespace gorvix {

/// The look of the ad-free edition buttons: `ButtonAdFree_up`, and `ButtonAdFree_down` while
/// pressed.
class AdFreeButtonSkin : public mobile::ImageButtonSkin {
public:
    static constexpr double NOMINAL_WIDTH = 288;
    static constexpr double NOMINAL_HEIGHT = 78;
    static constexpr const char* UP_PICTURE = "ButtonAdFree_up";
    static constexpr const char* DOWN_PICTURE = "ButtonAdFree_down";

    AdFreeButtonSkin() {
        setUpBorderSkin(mobile::Picture::pictureClass(UP_PICTURE));
        setDownBorderSkin(mobile::Picture::pictureClass(DOWN_PICTURE));
    }
};

} // namespace gorvix
