#pragma once

#include "games/gorvix/components/buttons/suportClasses/SettingsViewButtonSkin.h"

namespace gorvix {

/// The look of the sound-effects toggle while off.
class FxOffButtonSkin : public SettingsViewButtonSkin {
public:
    static constexpr const char* UP_PICTURE = "ButtonFxOff_up";
    static constexpr const char* DOWN_PICTURE = "ButtonFxOff_down";

    FxOffButtonSkin() : SettingsViewButtonSkin(UP_PICTURE, DOWN_PICTURE) {}
};

} // namespace gorvix
