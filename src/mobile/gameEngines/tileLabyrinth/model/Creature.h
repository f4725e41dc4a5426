#pragma once

#include "mobile/gameEngines/tileLabyrinth/model/MovingObject.h"

namespace mobile {

/// A living mover (the dog, the monsters): blasts kill it at once, and its own explosion
/// covers the 3 x 3 square around it.
class Creature : public MovingObject {
public:
    bool isCreature() const override { return true; }

protected:
    Rect getExplosionRect() const override;
};

} // namespace mobile
