#pragma once

#include "games/gorvix/model/StaticTile.h"

namespace gorvix {

/// A wall that blasts destroy; it has no rule beyond a plain wall's, the level designers tell it
/// apart by its look.
class BreakableTile : public StaticTile {};

} // namespace gorvix
