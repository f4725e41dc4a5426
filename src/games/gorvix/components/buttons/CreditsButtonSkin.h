#pragma once

#include "games/gorvix/components/buttons/suportClasses/SettingsViewButtonSkin.h"

namespace gorvix {

/// The look of the settings screen's credits button.
class CreditsButtonSkin : public SettingsViewButtonSkin {
public:
    CreditsButtonSkin() : SettingsViewButtonSkin("ButtonCredits_up", "ButtonCredits_down") {}
};

} // namespace gorvix
