#pragma once

#include "games/gorvix/components/buttons/suportClasses/SettingsViewButtonSkin.h"

namespace gorvix {

/// The look of the settings screen's credits button.
class CreditsButtonSkin : public SettingsViewButtonSkin {
public:
    static constexpr const char* UP_PICTURE = "ButtonCredits_up";
    static constexpr const char* DOWN_PICTURE = "ButtonCredits_down";

    CreditsButtonSkin() : SettingsViewButtonSkin(UP_PICTURE, DOWN_PICTURE) {}
};

} // namespace gorvix
