#pragma once

#include "games/gorvix/components/buttons/suportClasses/SettingsViewButtonSkin.h"

namespace gorvix {

/// The look of the music toggle while on.
class MusicOnButtonSkin : public SettingsViewButtonSkin {
public:
    static constexpr const char* UP_PICTURE = "ButtonMusicOn_up";
    static constexpr const char* DOWN_PICTURE = "ButtonMusicOn_down";

    MusicOnButtonSkin() : SettingsViewButtonSkin(UP_PICTURE, DOWN_PICTURE) {}
};

} // namespace gorvix
