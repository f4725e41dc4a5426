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

    NextButtonHqSkin() {
        setUpBorderSkin(mobile::Picture::pictureClass("NextHq_up"));
        setDownBorderSkin(mobile::Picture::pictureClass("NextHq_down"));
    }
};

} // namespace gorvix
