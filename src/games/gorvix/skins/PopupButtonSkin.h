#pragma once

#include "games/gorvix/skins/PictureButtonSkin.h"

namespace gorvix {

/// The skin of a popup's sheet button: the host's up frame, or its down frame while pressed,
/// stretched to the button; half transparent while disabled. Measures to the up frame at the
/// host's scale. Presses sound and disabled looks as every picture button's.
class PopupButtonSkin : public PictureButtonSkin {
protected:
    void measure() override;
    void updateDisplayList(double width, double height) override;
};

} // namespace gorvix
