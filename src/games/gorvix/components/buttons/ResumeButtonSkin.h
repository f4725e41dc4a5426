#pragma once

#include "mobile/components/buttons/ImageButtonSkin.h"
#include "mobile/lib/Picture.h"

namespace gorvix {

/// The look of the pause screen's resume button: `ButtonResume_up`, and `ButtonResume_down` while
/// pressed.
class ResumeButtonSkin : public mobile::ImageButtonSkin {
public:
    static constexpr double NOMINAL_WIDTH = 250;
    static constexpr double NOMINAL_HEIGHT = 77;
    static constexpr const char* UP_PICTURE = "ButtonResume_up";
    static constexpr const char* DOWN_PICTURE = "ButtonResume_down";

    ResumeButtonSkin() {
        setUpBorderSkin(mobile::Picture::pictureClass(UP_PICTURE));
        setDownBorderSkin(mobile::Picture::pictureClass(DOWN_PICTURE));
    }
};

} // namespace gorvix
