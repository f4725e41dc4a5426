/*
 * Moves the exit from idle through its opening animation to open: onStart() picks the first state,
 * signal() starts the opening and onAnimEnd() completes it.
 */
#include "games/gorvix/model/Goal.h"

#include "games/gorvix/model/Ball.h"

#include "mobile/gameEngines/tileLabyrinth/core/World.h"
#include "mobile/gameEngines/tileLabyrinth/model/IGameWorld.h"

namespace gorvix {

Goal::Goal() {
    m_z = 2;
    m_flags = O_ACTIVE;
}

bool Goal::canEnter(mobile::MyGameObject& mover, const mobile::Point& d) {
    bool down = d.x == 0 && d.y > 0;
    return down && (dynamic_cast<Ball*>(&mover) || state() == PS_WIN);
}

void Goal::enter(mobile::MyGameObject&) {
    if (!isDisposed() && state() == PS_IDLE)
        myWorld()->createFXSound("lavasplash", "lavasplash");
}

void Goal::signal(const std::string& message, mobile::GameObject* sender) {
    if (isDisposed() || message != BALLS_SIGNAL || !dynamic_cast<Ball*>(sender))
        return;
    mobile::IGameWorld* game = myWorld();
    // Ball::onStopMove() counts the ball before it signals, so the last one is included here. The
    // signal reaches each exit, so they open together.
    if (state() == PS_IDLE && game->countRemainingBalls() == 0) {
        setState(PS_EXIT);
        game->createFXSound("lavaempty", "lavaempty");
    } else {
        game->createFXSound("lavazap", "lavazap");
    }
}

void Goal::onStart() {
    // Searches for the balls themselves, because they add to the world's count in their own
    // onStart() and it may be incomplete now.
    bool anyBall = world()->accumulateForEachObject(
        [](mobile::GameObject& o, bool found) { return found || dynamic_cast<Ball*>(&o); }, false);
    setState(anyBall ? PS_IDLE : PS_WIN);
}

void Goal::onAnimEnd() {
    if (state() == PS_EXIT)
        setState(PS_WIN);
}

} // namespace gorvix
