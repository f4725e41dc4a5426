#pragma once

#include "games/gorvix/components/buttons/suportClasses/SettingsViewButtonSkin.h"

namespace gorvix {

/// The look of the sound-effects toggle while on.
class FxOnButtonSkin : public SettingsViewButtonSkin {
public:
    FxOnButtonSkin() : SettingsViewButtonSkin("ButtonFxOn_up", "ButtonFxOn_down") {}
};

} // namespace gorvix
