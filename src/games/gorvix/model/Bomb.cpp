/*
 * Explodes at any landing without looking at the cell below, unlike the base test.
 */
#include "games/gorvix/model/Bomb.h"

#include <cmath>

namespace gorvix {

mobile::Rect Bomb::getExplosionRect() const {
    // At cell (4, 7) this covers columns 3 to 5 and rows 6 to 8.
    return {std::floor(x()) - 1, std::floor(y()) - 1, 3, 3};
}

bool Bomb::tryExplode() {
    if (isDisposed())
        return false;
    explode();
    return true;
}

} // namespace gorvix
