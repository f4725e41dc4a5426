#pragma once

#include "mobile/components/buttons/ImageButtonSkin.h"
#include "mobile/lib/Picture.h"

namespace gorvix {

/// The look of the game screen's hint button: `Hint_up`, and `Hint_down` while pressed.
class helpBtnSkin : public mobile::ImageButtonSkin {
public:
    static constexpr double NOMINAL_WIDTH = 62;
    static constexpr double NOMINAL_HEIGHT = 58;
    static constexpr const char* UP_PICTURE = "Hint_up";
    static constexpr const char* DOWN_PICTURE = "Hint_down";

    helpBtnSkin() {
        setUpBorderSkin(mobile::Picture::pictureClass(UP_PICTURE));
        setDownBorderSkin(mobile::Picture::pictureClass(DOWN_PICTURE));
    }
};

} // namespace gorvix
