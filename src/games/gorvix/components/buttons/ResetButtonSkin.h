#pragma once

#include "mobile/components/buttons/ImageButtonSkin.h"
#include "mobile/lib/Picture.h"

namespace gorvix {

/// The look of the game screen's replay button: `ResetButton_up`, and `ResetButton_down` while
/// pressed.
class ResetButtonSkin : public mobile::ImageButtonSkin {
public:
    static constexpr double NOMINAL_WIDTH = 64;
    static constexpr double NOMINAL_HEIGHT = 59;
    static constexpr const char* UP_PICTURE = "ResetButton_up";
    static constexpr const char* DOWN_PICTURE = "ResetButton_down";

    ResetButtonSkin() {
        setUpBorderSkin(mobile::Picture::pictureClass(UP_PICTURE));
        setDownBorderSkin(mobile::Picture::pictureClass(DOWN_PICTURE));
    }
};

} // namespace gorvix
