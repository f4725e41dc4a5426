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

    ResetButtonSkin() {
        setUpBorderSkin(mobile::Picture::pictureClass("ResetButton_up"));
        setDownBorderSkin(mobile::Picture::pictureClass("ResetButton_down"));
    }
};

} // namespace gorvix
