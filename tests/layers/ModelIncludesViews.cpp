// Deliberately wrong: the game's pieces reaching for a screen. This must not build.
#include "games/gorvix/views/GameScreenView.h"
