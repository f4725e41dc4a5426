#pragma once

#include "mobile/gameEngines/tileLabyrinth/model/MyGameObject.h"

namespace mobile {

/// A piece that can go off: it is destroyed and the world blasts a rectangle around it.
class ExplodingObject : public MyGameObject {
public:
    void explode();

protected:
    /// The three cells of the row below, centred on the piece's column.
    virtual Rect getExplosionRect() const;
};

} // namespace mobile
