#pragma once

#include "mobile/components/buttons/ImageButtonSkin.h"
#include "mobile/lib/Picture.h"

namespace gorvix {

/// The look of the pause screen's settings button: `ButtonSettings_up_pause`, and
/// `ButtonSettings_down_pause` while pressed.
class SettingsPauseButtonSkin : public mobile::ImageButtonSkin {
public:
    static constexpr double NOMINAL_WIDTH = 250;
    static constexpr double NOMINAL_HEIGHT = 77;
    static constexpr const char* UP_PICTURE = "ButtonSettings_up_pause";
    static constexpr const char* DOWN_PICTURE = "ButtonSettings_down_pause";

    SettingsPauseButtonSkin() {
        setUpBorderSkin(mobile::Picture::pictureClass(UP_PICTURE));
        setDownBorderSkin(mobile::Picture::pictureClass(DOWN_PICTURE));
    }
};

} // namespace gorvix
