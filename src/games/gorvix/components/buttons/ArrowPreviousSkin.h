#pragma once

#include "mobile/components/buttons/ImageButtonSkin.h"
#include "mobile/lib/Picture.h"

namespace gorvix {

/// The look of the "previous" arrow buttons: `ArrowPrevious_up`, and `ArrowPrevious_down` while
/// pressed.
class ArrowPreviousSkin : public mobile::ImageButtonSkin {
public:
    static constexpr double NOMINAL_WIDTH = 63;
    static constexpr double NOMINAL_HEIGHT = 60;

    ArrowPreviousSkin() {
        setUpBorderSkin(mobile::Picture::pictureClass("ArrowPrevious_up"));
        setDownBorderSkin(mobile::Picture::pictureClass("ArrowPrevious_down"));
    }
};

} // namespace gorvix
