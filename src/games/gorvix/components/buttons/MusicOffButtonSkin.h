#pragma once

#include "games/gorvix/components/buttons/suportClasses/SettingsViewButtonSkin.h"

namespace gorvix {

/// The look of the music toggle while off.
class MusicOffButtonSkin : public SettingsViewButtonSkin {
public:
    MusicOffButtonSkin() : SettingsViewButtonSkin("ButtonMusicOff_up", "ButtonMusicOff_down") {}
};

} // namespace gorvix
