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

    LevelsButtonSkin() {
        setUpBorderSkin(mobile::Picture::pictureClass("ButtonLevels_up"));
        setDownBorderSkin(mobile::Picture::pictureClass("ButtonLevels_down"));
    }
};

} // namespace gorvix
