/*
 * Counts its key at binding, so the doors' onStart() finds it counted.
 */
#include "games/gorvix/model/KeyObject.h"

#include "mobile/gameEngines/tileLabyrinth/model/IGameWorld.h"

namespace gorvix {

void KeyObject::onInit() {
    MyGameObject::onInit();
    myWorld()->addKey();
}

} // namespace gorvix
