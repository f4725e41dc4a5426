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

    MainMenuButtonSkin() {
        setUpBorderSkin(mobile::Picture::pictureClass("ButtonMainMenu_up"));
        setDownBorderSkin(mobile::Picture::pictureClass("ButtonMainMenu_down"));
    }
};

} // namespace gorvix
