/*
 * Holds process-wide flags whose starting values are repeated in reset, so a changed default must
 * be changed in both places.
 */
#include "games/gorvix/resources/GorvixGlobals.h"

namespace gorvix {

bool GorvixGlobals::applicationActive = true;
bool GorvixGlobals::skipAdFirstTime = true;
bool GorvixGlobals::s_restoredFromBackground = false;

void GorvixGlobals::reset() {
    applicationActive = true;
    skipAdFirstTime = true;
    s_restoredFromBackground = false;
}

} // namespace gorvix
