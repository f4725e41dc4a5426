#pragma once

#include "games/gorvix/components/buttons/suportClasses/SettingsViewButtonSkin.h"

namespace gorvix {

/// The look of the settings screen's controls button.
class ControlsButtonSkin : public SettingsViewButtonSkin {
public:
    static constexpr const char* UP_PICTURE = "ButtonControls_Up";
    static constexpr const char* DOWN_PICTURE = "ButtonControls_Down";

    ControlsButtonSkin() : SettingsViewButtonSkin(UP_PICTURE, DOWN_PICTURE) {}
};

} // namespace gorvix
