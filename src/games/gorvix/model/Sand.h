#pragma once

#include "games/gorvix/model/WeakTile.h"

namespace gorvix {

/// Sand: digging it or blasting it away makes the dig sound.
class Sand : public WeakTile {
protected:
    void onDispose() override { soundIfPlaying("dig", "sand"); }
};

} // namespace gorvix
