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

    TryAgainButtonHqSkin() {
        setUpBorderSkin(mobile::Picture::pictureClass("TryAgainHq_up"));
        setDownBorderSkin(mobile::Picture::pictureClass("TryAgainHq_down"));
    }
};

} // namespace gorvix
