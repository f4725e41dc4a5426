#pragma once

#include "mobile/components/buttons/ImageButtonSkin.h"
#include "mobile/lib/Picture.h"

namespace gorvix {

/// The look of the pause screen's levels button: `ButtonLevels_up`, and `ButtonLevels_down` while
/// pressed.
class LevelsButtonSkin : public mobile::ImageButtonSkin {
public:
    static constexpr double NOMINAL_WIDTH = 250;
    static constexpr double NOMINAL_HEIGHT = 77;
    static constexpr const char* UP_PICTURE = "ButtonLevels_up";
    static constexpr const char* DOWN_PICTURE = "ButtonLevels_down";

    LevelsButtonSkin() {
        setUpBorderSkin(mobile::Picture::pictureClass(UP_PICTURE));
        setDownBorderSkin(mobile::Picture::pictureClass(DOWN_PICTURE));
    }
};

} // namespace gorvix
