#pragma once

#include "mobile/gameEngines/tileLabyrinth/view/VisualMap.h"

namespace gorvix {

/// The effects: the explosion, its only entry, so any other effect asked of it (the dog's "die")
/// shows the explosion too.
class EntEffects {
public:
    static constexpr const char* xmlExplode = "atlases/effects/explode.xml";
    static constexpr const char* pngExplode = "atlases/effects/explode.png";
    static const mobile::VisualMap& description() {
        static const mobile::VisualMap map{{
            {"explode", mobile::VisualMapEntry::anim("effects/explode", xmlExplode, pngExplode,
                                                     false, 256, 256)},
        }};
        return map;
    }
};

} // namespace gorvix
