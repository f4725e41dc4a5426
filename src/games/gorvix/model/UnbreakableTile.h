#pragma once

#include "games/gorvix/model/StaticTile.h"

namespace gorvix {

/// A wall that blasts cannot break.
class UnbreakableTile : public StaticTile {
public:
    void die() override {}
};

} // namespace gorvix
