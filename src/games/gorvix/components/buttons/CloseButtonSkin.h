/*
 * Hands the base button skin two picture factories held as class-wide constants, so constructing a
 * skin only passes them on.
 */
#pragma once

#include "mobile/components/buttons/ImageButtonSkin.h"
#include "mobile/lib/Picture.h"

namespace gorvix {

/// The look of the close buttons: `ButtonClose_up`, and `ButtonClose_down` while pressed.
class CloseButtonSkin : public mobile::ImageButtonSkin {
public:
    static constexpr double NOMINAL_WIDTH = 90;
    static constexpr double NOMINAL_HEIGHT = 90;
    static constexpr const char* UP_PICTURE = "ButtonClose_up";
    static constexpr const char* DOWN_PICTURE = "ButtonClose_down";
    // Inline static, so one factory per picture serves all instances and the header can be
    // included in several sources without duplicate definitions.
    inline static const platform::ClassFactory ButtonClose_up =
        mobile::Picture::pictureClass(UP_PICTURE);
    inline static const platform::ClassFactory ButtonClose_down =
        mobile::Picture::pictureClass(DOWN_PICTURE);

    CloseButtonSkin() {
        setUpBorderSkin(ButtonClose_up);
        setDownBorderSkin(ButtonClose_down);
    }
};

} // namespace gorvix
