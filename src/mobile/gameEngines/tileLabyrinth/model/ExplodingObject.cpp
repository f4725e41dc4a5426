/*
 * Turns a piece into a blast: explode() gathers what it needs from the live piece, destroys it,
 * then hands the rectangle to the game world.
 */
#include "mobile/gameEngines/tileLabyrinth/model/ExplodingObject.h"

#include "mobile/gameEngines/tileLabyrinth/core/World.h"
#include "mobile/gameEngines/tileLabyrinth/model/IGameWorld.h"

#include <cmath>

namespace mobile {

void ExplodingObject::explode() {
    if (isDisposed())
        return;
    Rect rect = getExplosionRect();
    // Must be read before the destruction, since myWorld() gives null for a disposed piece.
    IGameWorld* game = myWorld();
    std::shared_ptr<GameObject> keep = shared_from_this();
    world()->destroyObject(*this);
    if (game)
        game->createExplosion(rect);
}

Rect ExplodingObject::getExplosionRect() const {
    return {std::round(x()) - 1, std::round(y()) + 1, 3, 1};
}

} // namespace mobile
