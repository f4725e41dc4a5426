/*
 * Moves a piece by gravity and by the dog's pushes. step() starts a fall when the piece rests and
 * the cell below lets it in, enter() turns the dog's arrival into a push, and a move that went
 * down ends in tryExplode(). The last direction, m_movementDir, decides the speed, the sound and
 * whether the motion goes on.
 */
#include "games/gorvix/model/ForcedObject.h"

#include "games/gorvix/model/Bomb.h"
#include "games/gorvix/model/Player.h"

#include "mobile/gameEngines/tileLabyrinth/core/Tile.h"
#include "mobile/gameEngines/tileLabyrinth/core/World.h"
#include "mobile/gameEngines/tileLabyrinth/model/IGameWorld.h"

#include <cmath>

namespace gorvix {

using mobile::Point;

bool ForcedObject::lastMoveWentDown() const {
    return m_movementDir && mobile::Geometry::dot(*m_movementDir, DIR_DOWN) > 0;
}

bool ForcedObject::isFalling() const {
    return lastMoveWentDown() && m_force > 0;
}

double ForcedObject::speed() const {
    return isFalling() ? m_force : m_speed;
}

bool ForcedObject::shouldContinueMotion() {
    // A pushed piece stops after one cell, which gives step() its chance to drop it there.
    return isFalling();
}

void ForcedObject::step(double time) {
    if (!isDisposed() && !isInMotion() && canMoveInDirection(DIR_DOWN))
        startMove(DIR_DOWN);
    MovingObject::step(time);
}

bool ForcedObject::canMoveInDirection(const Point& d) {
    if (isDisposed())
        return false;
    auto cx = static_cast<std::int32_t>(std::trunc(x()));
    auto cy = static_cast<std::int32_t>(std::trunc(y()));
    mobile::Grid* grid = world()->grid();
    mobile::Tile* target =
        grid->getEl(cx + static_cast<std::int32_t>(d.x), cy + static_cast<std::int32_t>(d.y));
    if (!target || !checkCanEnterCB(*target, d))
        return false;
    if (d.x == 0)
        return true;
    // Sideways only while resting: something below that it may not enter. The bottom row has
    // nothing below, so a piece there cannot be pushed.
    mobile::Tile* below = grid->getEl(cx, cy + 1);
    return below && !checkCanEnterCB(*below, DIR_DOWN);
}

bool ForcedObject::canEnter(mobile::MyGameObject& mover, const Point& d) {
    if (&mover == this)
        return true;
    // The dog gets in only sideways, and only if the piece can itself make way in that direction.
    return dynamic_cast<Player*>(&mover) && mobile::Geometry::dot(d, DIR_DOWN) == 0 &&
           canMoveInDirection(d);
}

void ForcedObject::enter(mobile::MyGameObject& mover) {
    auto* dog = dynamic_cast<Player*>(&mover);
    if (dog && dog->currentDirection())
        push(*dog->currentDirection());
}

void ForcedObject::push(const Point& d) {
    if (isDisposed())
        return;
    if (!isInMotion()) {
        startMove(d);
        return;
    }
    // Still gliding from its last move: start over from its own cell in the new direction.
    m_startPoint = cellToView(x(), y());
    // Both ends are taken before changeRect() shifts the cell: pushed right from column 3, the
    // glide runs from 3 to 4.
    m_endPoint = cellToView(x() + d.x, y() + d.y);
    arriveAtPosition(m_startPoint.x, m_startPoint.y);
    m_startTime = world()->currentTime();
    m_movementDir = d;
    changeRect(x() + d.x, y() + d.y);
}

void ForcedObject::onStartMove() {
    // The sound id joins the piece's id and the sound's name, so stopping it leaves other pieces'
    // sounds alone.
    if (lastMoveWentDown())
        myWorld()->createFXSound(id() + SND_FALL, SND_FALL);
    else
        myWorld()->createFXSound(id() + SND_DRAGROCK, SND_DRAGROCK);
}

void ForcedObject::onStopMove() {
    // The sound is stopped first, because the landing test may blow this piece up.
    myWorld()->stopFXSound(id() + (lastMoveWentDown() ? SND_FALL : SND_DRAGROCK));
    if (lastMoveWentDown())
        tryExplode();
}

void ForcedObject::onDispose() {
    if (mobile::IGameWorld* game = myWorld()) {
        // The piece may go in the middle of either kind of move, so both sounds are stopped.
        game->stopFXSound(id() + SND_FALL);
        game->stopFXSound(id() + SND_DRAGROCK);
    }
}

bool ForcedObject::tryExplodeCB(mobile::MyGameObject& occupant) {
    // Over a creature this piece explodes, over a bomb the bomb does; other occupants decide
    // nothing and the search goes on.
    if (occupant.isCreature()) {
        explode();
        return true;
    }
    if (auto* bomb = dynamic_cast<Bomb*>(&occupant)) {
        bomb->explode();
        return true;
    }
    return false;
}

bool ForcedObject::tryExplode() {
    if (isDisposed())
        return false;
    mobile::Tile* below = world()->grid()->getEl(static_cast<std::int32_t>(std::floor(x())),
                                                 static_cast<std::int32_t>(std::floor(y())) + 1);
    if (!below)
        return false;
    for (const auto& occupant : occupantsOf(*below))
        if (!occupant->isDisposed() && tryExplodeCB(*occupant))
            return true;
    return false;
}

} // namespace gorvix
