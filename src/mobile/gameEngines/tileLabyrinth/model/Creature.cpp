/*
 * Centres a creature's 3 x 3 blast on its rounded-down cell: x = 4.6 covers columns 3 to 5.
 */
#include "mobile/gameEngines/tileLabyrinth/model/Creature.h"

#include <cmath>

namespace mobile {

Rect Creature::getExplosionRect() const {
    return {std::floor(x()) - 1, std::floor(y()) - 1, 3, 3};
}

} // namespace mobile
