/*
 * Walks the grid cells of a rectangle for both phases of a blast; each phase differs only in which
 * occupants it picks and how it ends them.
 */
#include "games/gorvix/model/Explosion.h"

#include "games/gorvix/model/Bomb.h"

#include "mobile/gameEngines/tileLabyrinth/core/Tile.h"
#include "mobile/gameEngines/tileLabyrinth/core/World.h"

#include <cmath>
#include <memory>
#include <vector>

namespace gorvix {

namespace {

// The grid offers an accumulating walk, so a dummy 0 is passed along and just the calls to fn
// matter. Without a grid nothing happens.
template <class F> void forEachCell(mobile::World& world, const mobile::Rect& cells, F&& fn) {
    if (mobile::Grid* grid = world.grid())
        grid->accumulateForEachInRect(
            cells,
            [&](mobile::Tile& tile, int) {
                fn(tile);
                return 0;
            },
            0);
}

} // namespace

mobile::Rect Explosion::effectSquare(const mobile::Rect& r) {
    // A single cell at x = 4 gives floor(4.5 - 1.5) = 3, so it sits in the middle of columns 3 to
    // 5.
    return {std::floor(r.x + r.width / 2 - 1.5), std::floor(r.y + r.height / 2 - 1.5), 3, 3};
}

void Explosion::blastCreatures(mobile::World& world, const mobile::Rect& cells) {
    forEachCell(world, cells, [](mobile::Tile& tile) {
        for (const auto& piece : mobile::MyGameObject::occupantsOf(tile))
            if (!piece->isDisposed() && piece->isCreature())
                piece->die();
    });
}

void Explosion::blastSurvivors(mobile::World& world, const mobile::Rect& cells) {
    forEachCell(world, cells, [](mobile::Tile& tile) {
        for (const auto& piece : mobile::MyGameObject::occupantsOf(tile)) {
            if (piece->isDisposed())
                continue;
            // A bomb is made to explode by a direct call, not through die(), which is what carries
            // the chain on.
            if (auto* bomb = dynamic_cast<Bomb*>(piece.get()))
                bomb->explode();
            else
                piece->die();
        }
    });
}

} // namespace gorvix
