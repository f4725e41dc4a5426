#include "games/gorvix/model/Ball.h"

#include "games/gorvix/model/Goal.h"

#include "mobile/gameEngines/tileLabyrinth/core/World.h"
#include "mobile/gameEngines/tileLabyrinth/model/IGameWorld.h"
#include "mobile/gameEngines/tileLabyrinth/view/IGameVisual.h"

namespace gorvix {

void Ball::onStart() {
    myWorld()->addBall();
}

void Ball::onEnter(mobile::MyGameObject& occupant) {
    if (dynamic_cast<Goal*>(&occupant)) {
        setState(PS_SPLASH);
        m_force = SINK_SPEED;
    }
}

bool Ball::shouldContinueMotion() {
    return state() != PS_SPLASH && ForcedObject::shouldContinueMotion();
}

void Ball::onStopMove() {
    ForcedObject::onStopMove();
    // The landing test may have blown the ball up over a creature below the exit: a ball lost
    // that way is not counted, and there is no world left to count it in.
    if (isDisposed() || state() != PS_SPLASH)
        return;
    mobile::IGameWorld* game = myWorld();
    game->doneBall();
    game->sendSignal(Goal::BALLS_SIGNAL, this);
    if (!isDisposed())
        world()->destroyObject(*this);
}

void Ball::onAnimEnd() {
    if (state() == PS_SPLASH && visual())
        visual()->stop();
}

} // namespace gorvix
