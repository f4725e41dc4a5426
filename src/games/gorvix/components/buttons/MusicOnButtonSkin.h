#pragma once

#include "games/gorvix/components/buttons/suportClasses/SettingsViewButtonSkin.h"

namespace gorvix {

/// The look of the music toggle while on.
class MusicOnButtonSkin : public SettingsViewButtonSkin {
public:
    MusicOnButtonSkin() : SettingsViewButtonSkin("ButtonMusicOn_up", "ButtonMusicOn_down") {}
};

} // namespace gorvix
