#pragma once

#include "mobile/gameEngines/tileLabyrinth/model/MovingObject.h"

#include <string>

namespace gorvix {

/// A piece that gravity moves (the boulders, and through subclasses the bombs and iron balls):
/// it falls whenever the cell below can be entered, keeps falling without a stop, crushes what it
/// lands on by exploding, and can be pushed sideways by the dog while it rests on something.
class ForcedObject : public mobile::MovingObject {
public:
    static inline const std::string SND_FALL = "fall";
    static inline const std::string SND_DRAGROCK = "dragrock";

    double force() const { return m_force; }
    double speed() const override;
    void step(double time) override;
    bool canEnter(mobile::MyGameObject& mover, const mobile::Point& direction) override;
    void enter(mobile::MyGameObject& mover) override;
    /// Up and down as any mover; sideways only while resting on something it may not enter.
    bool canMoveInDirection(const mobile::Point& direction) override;

protected:
    bool shouldContinueMotion() override;
    void onStartMove() override;
    void onStopMove() override;
    void onDispose() override;
    /// The landing test; true when something went off.
    virtual bool tryExplode();
    /// Settles the landing on one occupant of the cell below; true when it decided.
    bool tryExplodeCB(mobile::MyGameObject& occupant);
    void push(const mobile::Point& direction);

    bool isFalling() const;
    bool lastMoveWentDown() const;

    double m_force = mobile::StdParams::SPD_FALL;
};

} // namespace gorvix
