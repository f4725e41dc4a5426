#pragma once

#include "mobile/components/buttons/ImageButtonSkin.h"
#include "mobile/lib/Picture.h"

namespace gorvix {

/// The look of the level-complete screen's levels button: `LevelHq_up`, and `LevelHq_down` while
/// pressed.
class LevelButtonHqSkin : public mobile::ImageButtonSkin {
public:
    static constexpr double NOMINAL_WIDTH = 399;
    static constexpr double NOMINAL_HEIGHT = 147;

    LevelButtonHqSkin() {
        setUpBorderSkin(mobile::Picture::pictureClass("LevelHq_up"));
        setDownBorderSkin(mobile::Picture::pictureClass("LevelHq_down"));
    }
};

} // namespace gorvix
