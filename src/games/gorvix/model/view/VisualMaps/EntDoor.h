/*
 * Supplies the door's visual map, which ties each state name to an atlas.
 */
#pragma once

#include "mobile/gameEngines/tileLabyrinth/view/VisualMap.h"

namespace gorvix {

/// What the door shows: closed, opening (its end opens the door) and open.
class EntDoor {
public:
    // Each look is a pair of layout and picture, passed to anim in that order. Both are plain
    // strings, so the compiler does not notice a swapped pair.
    static constexpr const char* xmlClosed = "atlases/door/closed.xml";
    static constexpr const char* pngClosed = "atlases/door/closed.png";
    static constexpr const char* xmlOpen = "atlases/door/open.xml";
    static constexpr const char* pngOpen = "atlases/door/open.png";
    static constexpr const char* xmlOpening = "atlases/door/opening.xml";
    static constexpr const char* pngOpening = "atlases/door/opening.png";
    static const mobile::VisualMap& description() {
        // Built on the first call and shared by every later one. None of the three looks loops,
        // and there are no direction entries.
        static const mobile::VisualMap map{{
            {"closed",
             mobile::VisualMapEntry::anim("door/closed", xmlClosed, pngClosed, false, 128, 128)},
            {"open", mobile::VisualMapEntry::anim("door/open", xmlOpen, pngOpen, false, 128, 128)},
            {"opening",
             mobile::VisualMapEntry::anim("door/opening", xmlOpening, pngOpening, false, 128, 128)},
        }};
        return map;
    }
};

} // namespace gorvix
