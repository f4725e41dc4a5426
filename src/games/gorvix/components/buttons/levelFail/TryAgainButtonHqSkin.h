#pragma once

#include "mobile/components/buttons/ImageButtonSkin.h"
#include "mobile/lib/Picture.h"

namespace gorvix {

/// The look of the level-failed screen's try-again button: `TryAgainHq_up`, and `TryAgainHq_down`
/// while pressed.
class TryAgainButtonHqSkin : public mobile::ImageButtonSkin {
public:
    static constexpr double NOMINAL_WIDTH = 698;
    static constexpr double NOMINAL_HEIGHT = 200;
    static constexpr const char* UP_PICTURE = "TryAgainHq_up";
    static constexpr const char* DOWN_PICTURE = "TryAgainHq_down";

    TryAgainButtonHqSkin() {
        setUpBorderSkin(mobile::Picture::pictureClass(UP_PICTURE));
        setDownBorderSkin(mobile::Picture::pictureClass(DOWN_PICTURE));
    }
};

} // namespace gorvix
