// The game's pieces over the maze engine below them: this must build, which shows that the
// failures of its neighbours are the layers' doing.
#include "games/gorvix/model/MyWorld.h"
#include "mobile/gameEngines/tileLabyrinth/core/World.h"
