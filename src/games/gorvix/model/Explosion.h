#pragma once

#include "mobile/gameEngines/tileLabyrinth/core/Geometry.h"

namespace mobile {
class World;
}

namespace gorvix {

/// The two phases of a blast over a rectangle of cells, for the game world to run: creatures
/// die at once; when the blast's animation ends, whatever else is still there goes (bombs go
/// off in turn, unbreakable walls and exits stay). Each cell is walked over a copy of its
/// occupants, so pieces destroyed meanwhile are passed over.
class Explosion {
public:
    /// The 3 x 3 square of cells the blast's animation covers, centred on the rectangle.
    static mobile::Rect effectSquare(const mobile::Rect& cells);
    static void blastCreatures(mobile::World& world, const mobile::Rect& cells);
    static void blastSurvivors(mobile::World& world, const mobile::Rect& cells);
};

} // namespace gorvix
