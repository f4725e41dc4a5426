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

    PauseButtonSkin() {
        setUpBorderSkin(mobile::Picture::pictureClass("PauseButton_up"));
        setDownBorderSkin(mobile::Picture::pictureClass("PauseButton_down"));
    }
};

} // namespace gorvix
