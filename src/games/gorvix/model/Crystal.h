#pragma once

#include "games/gorvix/model/WeakTile.h"

namespace gorvix {

/// A crystal: dug like sand, but it breaks with the sound of glass.
class Crystal : public WeakTile {
protected:
    void onDispose() override { soundIfPlaying("break", "glassbreak"); }
};

} // namespace gorvix
