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
    static constexpr const char* UP_PICTURE = "ArrowPrevious_up";
    static constexpr const char* DOWN_PICTURE = "ArrowPrevious_down";

    ArrowPreviousSkin() {
        setUpBorderSkin(mobile::Picture::pictureClass(UP_PICTURE));
        setDownBorderSkin(mobile::Picture::pictureClass(DOWN_PICTURE));
    }
};

} // namespace gorvix
