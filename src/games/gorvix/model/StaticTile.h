#pragma once

#include "mobile/gameEngines/tileLabyrinth/model/MyGameObject.h"

namespace gorvix {

/// A wall: nobody enters it; a blast destroys it.
class StaticTile : public mobile::MyGameObject {
public:
    bool canEnter(mobile::MyGameObject&, const mobile::Point&) override { return false; }
};

} // namespace gorvix
