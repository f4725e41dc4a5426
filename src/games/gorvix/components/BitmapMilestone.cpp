/*
 * Spells a star count as three characters for the symbols font: 2 gives "110", 7 gives "000".
 */
#include "games/gorvix/components/BitmapMilestone.h"

namespace gorvix {

std::string BitmapMilestone::textFromValue(std::int32_t stars) const {
    switch (stars) {
    case 1:
        return "100";
    case 2:
        return "110";
    case 3:
        return "111";
    default:
        return "000";
    }
}

} // namespace gorvix
