#pragma once

#include "games/gorvix/components/buttons/suportClasses/SettingsViewButtonSkin.h"

namespace gorvix {

/// The look of the sound-effects toggle while off.
class FxOffButtonSkin : public SettingsViewButtonSkin {
public:
    FxOffButtonSkin() : SettingsViewButtonSkin("ButtonFxOff_up", "ButtonFxOff_down") {}
};

} // namespace gorvix
