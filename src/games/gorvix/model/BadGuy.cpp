/*
 * Alternates pauses and walks. step() waits out the pause, restamps its start and calls decide(),
 * and onStopMove() begins the next pause when a walk ends. The dog's entry and the monster's own
 * both end in meet(), so the two cases share one outcome.
 */
#include "games/gorvix/model/BadGuy.h"

#include "games/gorvix/model/Player.h"

#include "mobile/gameEngines/tileLabyrinth/core/World.h"
#include "mobile/gameEngines/tileLabyrinth/model/IGameWorld.h"

#include <cmath>
#include <vector>

namespace gorvix {

BadGuy::BadGuy() {
    m_speed = mobile::StdParams::SPD_MONSTER;
}

void BadGuy::step(double time) {
    if (isDisposed())
        return;
    // The start is NaN until the first stamp, so a new monster decides on its first idle step.
    if (state() == PS_IDLE &&
        (std::isnan(m_startIdle) || time - m_startIdle > IDLE_LEN + IDLE_TIE_MS)) {
        // Stamped before deciding, so a monster with no open way waits a whole pause before it
        // tries again.
        m_startIdle = world()->currentTime();
        decide();
    }
    Creature::step(time);
}

void BadGuy::decide() {
    std::vector<mobile::Point> open;
    for (const mobile::Point& d : ALLOWED_DIRECTIONS)
        if (canMoveInDirection(d))
            open.push_back(d);
    if (open.empty())
        return;
    double r = myWorld()->random().nextReal();
    // With 3 open ways and r = 0.5, floor(1.5) picks index 1; the clamp below keeps the index in
    // range should r reach 1.
    auto index = static_cast<size_t>(std::floor(r * static_cast<double>(open.size())));
    startMove(open[std::min(index, open.size() - 1)]);
}

bool BadGuy::shouldContinueMotion() {
    return myWorld()->random().nextReal() < GO_ON_CHANCE;
}

void BadGuy::onStopMove() {
    m_startIdle = world()->currentTime();
}

bool BadGuy::canEnter(mobile::MyGameObject& mover, const mobile::Point&) {
    return dynamic_cast<Player*>(&mover) != nullptr;
}

void BadGuy::enter(mobile::MyGameObject& mover) {
    if (dynamic_cast<Player*>(&mover))
        meet(mover);
}

void BadGuy::onEnter(mobile::MyGameObject& occupant) {
    if (dynamic_cast<Player*>(&occupant))
        meet(occupant);
}

void BadGuy::meet(mobile::MyGameObject& dog) {
    if (isDisposed())
        return;
    if (!dog.isDisposed())
        world()->destroyObject(dog);
    explode();
}

void BadGuy::scoreAs(const std::string& kind) {
    if (mobile::IGameWorld* game = myWorld()) {
        mobile::Point at = visualPosition();
        game->addScore(kind, at.x, at.y);
    }
}

} // namespace gorvix
