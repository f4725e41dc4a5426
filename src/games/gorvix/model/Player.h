#pragma once

#include "mobile/gameEngines/tileLabyrinth/model/Creature.h"

#include <optional>

namespace gorvix {

/// The dog. A direction the player gives is held and retried every frame until the dog can go;
/// one that cannot start at once waits. The dog digs sand and crystals, pushes falling pieces,
/// works levers and wins by walking down into the open exit.
class Player : public mobile::Creature {
public:
    Player();

    void goUp() { go(DIR_UP); }
    void goDown() { go(DIR_DOWN); }
    void goLeft() { go(DIR_LEFT); }
    void goRight() { go(DIR_RIGHT); }
    /// Forgets the held and the waiting move; a move under way still ends at its cell.
    void stop();

    void step(double time) override;
    unsigned impassableFlags() const override { return O_IMPASSABLE; }
    bool canEnter(mobile::MyGameObject& mover, const mobile::Point& direction) override;
    void die() override;

    bool reachedGoal() const { return m_goal; }
    std::optional<mobile::Point> heldMove() const { return m_motion; }
    std::optional<mobile::Point> waitingMove() const { return m_motionPending; }

protected:
    void onStart() override;
    void onStopMove() override;
    bool shouldContinueMotion() override;
    void onEnter(mobile::MyGameObject& occupant) override;

private:
    /// Starts the move and holds it, or keeps it waiting when it cannot start.
    void go(const mobile::Point& direction);

    std::optional<mobile::Point> m_motion;
    bool m_goal = false;
    std::optional<mobile::Point> m_motionPending;
};

} // namespace gorvix
