#pragma once

#include "mobile/components/buttons/ImageButtonSkin.h"
#include "mobile/lib/Picture.h"

namespace gorvix {

/// The look of the game screen's pause button: `PauseButton_up`, and `PauseButton_down` while
/// pressed.
class PauseButtonSkin : public mobile::ImageButtonSkin {
public:
    static constexpr double NOMINAL_WIDTH = 64;
    static constexpr double NOMINAL_HEIGHT = 59;
    static constexpr const char* UP_PICTURE = "PauseButton_up";
    static constexpr const char* DOWN_PICTURE = "PauseButton_down";

    PauseButtonSkin() {
        setUpBorderSkin(mobile::Picture::pictureClass(UP_PICTURE));
        setDownBorderSkin(mobile::Picture::pictureClass(DOWN_PICTURE));
    }
};

} // namespace gorvix
