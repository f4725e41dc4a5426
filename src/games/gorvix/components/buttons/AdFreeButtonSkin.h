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

    AdFreeButtonSkin() {
        setUpBorderSkin(mobile::Picture::pictureClass("ButtonAdFree_up"));
        setDownBorderSkin(mobile::Picture::pictureClass("ButtonAdFree_down"));
    }
};

} // namespace gorvix
