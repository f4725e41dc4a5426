#pragma once

#include "mobile/components/buttons/ImageButtonSkin.h"
#include "mobile/lib/Picture.h"

namespace gorvix {

/// The look of the level-complete screen's next button: `NextHq_up`, and `NextHq_down` while
/// pressed.
class NextButtonHqSkin : public mobile::ImageButtonSkin {
public:
    static constexpr double NOMINAL_WIDTH = 400;
    static constexpr double NOMINAL_HEIGHT = 147;
    static constexpr const char* UP_PICTURE = "NextHq_up";
    static constexpr const char* DOWN_PICTURE = "NextHq_down";

    NextButtonHqSkin() {
        setUpBorderSkin(mobile::Picture::pictureClass(UP_PICTURE));
        setDownBorderSkin(mobile::Picture::pictureClass(DOWN_PICTURE));
    }
};

} // namespace gorvix
