/*
 * Supplies the chasing monster's visual map, covering idle and four directions with two atlases.
 */
#pragma once

#include "mobile/gameEngines/tileLabyrinth/view/VisualMap.h"

namespace gorvix {

/// What the chasing monster shows: idle, and prowling left (mirrored for right and down).
class EntKitty {
public:
    static constexpr const char* xmlIdle = "atlases/kitty/idle.xml";
    static constexpr const char* pngIdle = "atlases/kitty/idle.png";
    static constexpr const char* xmlLeft = "atlases/kitty/left.xml";
    static constexpr const char* pngLeft = "atlases/kitty/left.png";
    static const mobile::VisualMap& description() {
        // Down points to right, which is itself left mirrored, so a change to the right entry also
        // changes down. Up points straight to left and stays unmirrored.
        static const mobile::VisualMap map{{
            {"idle", mobile::VisualMapEntry::anim("kitty/idle", xmlIdle, pngIdle, true, 128, 128)},
            {"left", mobile::VisualMapEntry::anim("kitty/left", xmlLeft, pngLeft, true, 128, 128)},
            {"right", mobile::VisualMapEntry::map("left", true)},
            {"up", mobile::VisualMapEntry::map("left")},
            {"down", mobile::VisualMapEntry::map("right")},
        }};
        // The reference is to a static object, so callers may keep it.
        return map;
    }
};

} // namespace gorvix
