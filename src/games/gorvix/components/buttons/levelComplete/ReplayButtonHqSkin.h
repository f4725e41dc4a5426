#pragma once

#include "mobile/components/buttons/ImageButtonSkin.h"
#include "mobile/lib/Picture.h"

namespace gorvix {

/// The look of the level-complete screen's replay button: `ReplayHq_up`, and `ReplayHq_down` while
/// pressed.
class ReplayButtonHqSkin : public mobile::ImageButtonSkin {
public:
    static constexpr double NOMINAL_WIDTH = 393;
    static constexpr double NOMINAL_HEIGHT = 147;
    static constexpr const char* UP_PICTURE = "ReplayHq_up";
    static constexpr const char* DOWN_PICTURE = "ReplayHq_down";

    ReplayButtonHqSkin() {
        setUpBorderSkin(mobile::Picture::pictureClass(UP_PICTURE));
        setDownBorderSkin(mobile::Picture::pictureClass(DOWN_PICTURE));
    }
};

} // namespace gorvix
