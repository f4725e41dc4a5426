#pragma once

#include "games/gorvix/components/buttons/suportClasses/SettingsViewButtonSkin.h"

namespace gorvix {

/// The look of the sound-effects toggle while on.
class FxOnButtonSkin : public SettingsViewButtonSkin {
public:
    static constexpr const char* UP_PICTURE = "ButtonFxOn_up";
    static constexpr const char* DOWN_PICTURE = "ButtonFxOn_down";

    FxOnButtonSkin() : SettingsViewButtonSkin(UP_PICTURE, DOWN_PICTURE) {}
};

} // namespace gorvix
