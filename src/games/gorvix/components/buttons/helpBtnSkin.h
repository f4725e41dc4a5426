#pragma once

#include "mobile/components/buttons/ImageButtonSkin.h"
#include "mobile/lib/Picture.h"

namespace gorvix {

/// The look of the game screen's hint button: `Hint_up`, and `Hint_down` while pressed.
class helpBtnSkin : public mobile::ImageButtonSkin {
public:
    static constexpr double NOMINAL_WIDTH = 62;
    static constexpr double NOMINAL_HEIGHT = 58;

    helpBtnSkin() {
        setUpBorderSkin(mobile::Picture::pictureClass("Hint_up"));
        setDownBorderSkin(mobile::Picture::pictureClass("Hint_down"));
    }
};

} // namespace gorvix
