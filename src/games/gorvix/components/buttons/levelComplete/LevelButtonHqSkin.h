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
    static constexpr const char* UP_PICTURE = "LevelHq_up";
    static constexpr const char* DOWN_PICTURE = "LevelHq_down";

    LevelButtonHqSkin() {
        setUpBorderSkin(mobile::Picture::pictureClass(UP_PICTURE));
        setDownBorderSkin(mobile::Picture::pictureClass(DOWN_PICTURE));
    }
};

} // namespace gorvix
