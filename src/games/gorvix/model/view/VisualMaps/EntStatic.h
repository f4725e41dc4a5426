#pragma once

#include "mobile/gameEngines/tileLabyrinth/view/VisualMap.h"

namespace gorvix {

/// What every wall, sand and crystal cell shows: one fixed frame of the static atlas, drawn for a
/// 126-pixel cell.
class EntStatic {
public:
    static constexpr const char* xmlStatic = "atlases/static/idle.xml";
    static constexpr const char* pngStatic = "atlases/static/idle.png";
    static const mobile::VisualMap& description() {
        static const mobile::VisualMap map{{
            {"idle",
             mobile::VisualMapEntry::anim("static/idle", xmlStatic, pngStatic, false, 126, 126)},
        }};
        return map;
    }
};

} // namespace gorvix
