#pragma once

#include "mobile/components/buttons/ImageButtonSkin.h"
#include "mobile/lib/Picture.h"

namespace gorvix {

/// The look of the application's back button: `ButtonBack_up`, and `ButtonBack_down` while pressed.
class BackButtonSkin : public mobile::ImageButtonSkin {
public:
    static constexpr double NOMINAL_WIDTH = 166;
    static constexpr double NOMINAL_HEIGHT = 66;
    static constexpr const char* UP_PICTURE = "ButtonBack_up";
    static constexpr const char* DOWN_PICTURE = "ButtonBack_down";

    BackButtonSkin() {
        setUpBorderSkin(mobile::Picture::pictureClass(UP_PICTURE));
        setDownBorderSkin(mobile::Picture::pictureClass(DOWN_PICTURE));
    }
};

} // namespace gorvix
