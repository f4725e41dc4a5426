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

    SaveSettingsSkin() {
        setUpBorderSkin(mobile::Picture::pictureClass("SaveSettings_up"));
        setDownBorderSkin(mobile::Picture::pictureClass("SaveSettings_down"));
    }
};

} // namespace gorvix
