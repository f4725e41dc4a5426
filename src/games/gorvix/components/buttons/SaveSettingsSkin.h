#pragma once

#include "mobile/components/buttons/ImageButtonSkin.h"
#include "mobile/lib/Picture.h"

namespace gorvix {

/// The look of the control-layout chooser's save button: `SaveSettings_up`, and `SaveSettings_down`
/// while pressed.
class SaveSettingsSkin : public mobile::ImageButtonSkin {
public:
    static constexpr double NOMINAL_WIDTH = 430;
    static constexpr double NOMINAL_HEIGHT = 117;
    static constexpr const char* UP_PICTURE = "SaveSettings_up";
    static constexpr const char* DOWN_PICTURE = "SaveSettings_down";

    SaveSettingsSkin() {
        setUpBorderSkin(mobile::Picture::pictureClass(UP_PICTURE));
        setDownBorderSkin(mobile::Picture::pictureClass(DOWN_PICTURE));
    }
};

} // namespace gorvix
