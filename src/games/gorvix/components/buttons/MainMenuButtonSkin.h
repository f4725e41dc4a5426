#pragma once

#include "mobile/components/buttons/ImageButtonSkin.h"
#include "mobile/lib/Picture.h"

namespace gorvix {

/// The look of the pause screen's main-menu button: `ButtonMainMenu_up`, and `ButtonMainMenu_down`
/// while pressed.
class MainMenuButtonSkin : public mobile::ImageButtonSkin {
public:
    static constexpr double NOMINAL_WIDTH = 288;
    static constexpr double NOMINAL_HEIGHT = 78;
    static constexpr const char* UP_PICTURE = "ButtonMainMenu_up";
    static constexpr const char* DOWN_PICTURE = "ButtonMainMenu_down";

    MainMenuButtonSkin() {
        setUpBorderSkin(mobile::Picture::pictureClass(UP_PICTURE));
        setDownBorderSkin(mobile::Picture::pictureClass(DOWN_PICTURE));
    }
};

} // namespace gorvix
