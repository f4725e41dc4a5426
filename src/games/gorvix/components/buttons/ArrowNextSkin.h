#pragma once

#include "mobile/components/buttons/ImageButtonSkin.h"
#include "mobile/lib/Picture.h"

namespace gorvix {

/// The look of the "next" arrow buttons: `ArrowNext_up`, and `ArrowNext_down` while pressed.
class ArrowNextSkin : public mobile::ImageButtonSkin {
public:
    static constexpr double NOMINAL_WIDTH = 63;
    static constexpr double NOMINAL_HEIGHT = 60;

    ArrowNextSkin() {
        setUpBorderSkin(mobile::Picture::pictureClass("ArrowNext_up"));
        setDownBorderSkin(mobile::Picture::pictureClass("ArrowNext_down"));
    }
};

} // namespace gorvix
