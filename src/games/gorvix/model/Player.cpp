/*
 * Turns direction requests into moves and retries them from step. Entering a Goal sets m_goal,
 * which keeps the motion from continuing. onStopMove then reports the exit once the move ends.
 */
#include "games/gorvix/model/Player.h"

#include "games/gorvix/model/BadGuy.h"
#include "games/gorvix/model/Goal.h"

#include "mobile/gameEngines/tileLabyrinth/core/World.h"
#include "mobile/gameEngines/tileLabyrinth/model/IGameWorld.h"
#include "mobile/gameEngines/tileLabyrinth/view/HoverEffect.h"
#include "mobile/gameEngines/tileLabyrinth/view/IGameVisual.h"

namespace gorvix {

Player::Player() {
    m_speed = mobile::StdParams::SPD_PLAYER;
}

void Player::go(const mobile::Point& d) {
    // A refusal leaves m_motion as it was, so an older held direction survives a new one that
    // cannot start.
    if (startMove(d))
        m_motion = d;
    else
        m_motionPending = d;
}

void Player::stop() {
    m_motion.reset();
    m_motionPending.reset();
}

void Player::step(double time) {
    if (isDisposed())
        return;
    // The held direction wins; a waiting one is retried only while none is held.
    if (m_motion)
        go(*m_motion);
    else if (m_motionPending)
        go(*m_motionPending);
    Creature::step(time);
}

bool Player::shouldContinueMotion() {
    return m_motion.has_value() && !m_goal;
}

bool Player::canEnter(mobile::MyGameObject& mover, const mobile::Point&) {
    return dynamic_cast<BadGuy*>(&mover) != nullptr;
}

void Player::onEnter(mobile::MyGameObject& occupant) {
    if (dynamic_cast<Goal*>(&occupant))
        m_goal = true;
}

void Player::onStopMove() {
    if (m_goal)
        myWorld()->playerExit();
}

void Player::onStart() {
    if (mobile::IGameVisual* v = visual())
        v->setEffect(std::make_shared<mobile::HoverEffect>(0.5, world()->tileSizeY() / 5));
}

void Player::die() {
    if (isDisposed())
        return;
    // The cell is read before Creature::die, while the dog is not yet disposed.
    mobile::Rect cell = bounds();
    world()->tileToViewRect(cell);
    myWorld()->createEffect("die", cell);
    Creature::die();
}

} // namespace gorvix
