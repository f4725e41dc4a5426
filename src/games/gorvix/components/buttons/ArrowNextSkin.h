#pragma once

#include "mobile/components/buttons/ImageButtonSkin.h"
#include "mobile/lib/Picture.h"

namespace gorvix {

/// The look of the "next" arrow buttons: `ArrowNext_up`, and `ArrowNext_down` while pressed.
class ArrowNextSkin : public mobile::ImageButtonSkin {
public:
    static constexpr double NOMINAL_WIDTH = 63;
    static constexpr double NOMINAL_HEIGHT = 60;
    static constexpr const char* UP_PICTURE = "ArrowNext_up";
    static constexpr const char* DOWN_PICTURE = "ArrowNext_down";

    ArrowNextSkin() {
        setUpBorderSkin(mobile::Picture::pictureClass(UP_PICTURE));
        setDownBorderSkin(mobile::Picture::pictureClass(DOWN_PICTURE));
    }
};

} // namespace gorvix
