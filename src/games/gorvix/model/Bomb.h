#pragma once

#include "games/gorvix/model/ForcedObject.h"

namespace gorvix {

/// A falling piece that goes off whenever it lands, blasting the 3 x 3 square around it.
class Bomb : public ForcedObject {
protected:
    mobile::Rect getExplosionRect() const override;
    bool tryExplode() override;
};

} // namespace gorvix
