/*
 * Implements ground that gives way: a Player may enter, other movers are refused, and entering
 * destroys the tile.
 */
#include "games/gorvix/model/WeakTile.h"

#include "games/gorvix/model/Player.h"

#include "mobile/gameEngines/tileLabyrinth/core/World.h"
#include "mobile/gameEngines/tileLabyrinth/model/IGameWorld.h"

namespace gorvix {

WeakTile::WeakTile() {
    m_flags = O_SAND;
}

bool WeakTile::canEnter(mobile::MyGameObject& mover, const mobile::Point&) {
    return dynamic_cast<Player*>(&mover) != nullptr;
}

void WeakTile::enter(mobile::MyGameObject& mover) {
    // A tile already disposed is left alone, so a repeated entry neither scores nor destroys it
    // twice.
    if (isDisposed())
        return;
    if (dynamic_cast<Player*>(&mover)) {
        // The score is placed where the tile is seen, read before it is destroyed.
        mobile::Point at = visualPosition();
        myWorld()->addScore("dust", at.x, at.y);
    }
    world()->destroyObject(*this);
}

void WeakTile::soundIfPlaying(const std::string& id, const std::string& asset) {
    mobile::World* w = world();
    if (w && w->isStarted() && !w->pause())
        myWorld()->createFXSound(id, asset);
}

} // namespace gorvix
