#pragma once

#include "games/gorvix/components/buttons/suportClasses/SettingsViewButtonSkin.h"

namespace gorvix {

/// The look of the settings screen's controls button.
class ControlsButtonSkin : public SettingsViewButtonSkin {
public:
    ControlsButtonSkin() : SettingsViewButtonSkin("ButtonControls_Up", "ButtonControls_Down") {}
};

} // namespace gorvix
