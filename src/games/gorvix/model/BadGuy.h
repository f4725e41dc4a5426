#pragma once

#include "mobile/gameEngines/tileLabyrinth/model/Creature.h"

#include <limits>

namespace gorvix {

/// A monster. It pauses at least IDLE_LEN between walks, then decides where to go; meeting the
/// dog (either one entering the other's cell) kills the dog and blows the monster up. The base
/// rule wanders at random and walks on at each cell with probability 0.7.
class BadGuy : public mobile::Creature {
public:
    static constexpr double IDLE_LEN = 1000;
    /// Frame times are exact, so a pause of 60 frames lasts exactly IDLE_LEN: such a tie counts
    /// as not more, whatever the rounding of the sums.
    static constexpr double IDLE_TIE_MS = 1e-6;
    static constexpr double GO_ON_CHANCE = 0.7;

    BadGuy();
    void step(double time) override;
    bool canEnter(mobile::MyGameObject& mover, const mobile::Point& direction) override;
    void enter(mobile::MyGameObject& mover) override;

protected:
    bool shouldContinueMotion() override;
    void onStopMove() override;
    void onEnter(mobile::MyGameObject& occupant) override;
    virtual void decide();
    /// Scores its kind where its sprite is, when it goes (by any cause).
    void scoreAs(const std::string& kind);

    double m_startIdle = std::numeric_limits<double>::quiet_NaN();

private:
    void meet(mobile::MyGameObject& dog);
};

} // namespace gorvix
