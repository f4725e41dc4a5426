/*
 * Supplies the dog's visual map: two looping atlases, with the remaining directions expressed as
 * references to them.
 */
#pragma once

#include "mobile/gameEngines/tileLabyrinth/view/VisualMap.h"

namespace gorvix {

/// What the dog shows: idle, and trotting left (mirrored for right and down).
class EntKivo {
public:
    // Only idle and left have files; replacing the left pair alters all four directions.
    static constexpr const char* xmlIdle = "atlases/kivo/idle.xml";
    static constexpr const char* pngIdle = "atlases/kivo/idle.png";
    static constexpr const char* xmlLeft = "atlases/kivo/left.xml";
    static constexpr const char* pngLeft = "atlases/kivo/left.png";
    static const mobile::VisualMap& description() {
        // The entries form a chain: down leads to right, and right to left with mirroring.
        // Removing right would therefore break down too.
        static const mobile::VisualMap map{{
            {"idle", mobile::VisualMapEntry::anim("kivo/idle", xmlIdle, pngIdle, true, 128, 128)},
            {"left", mobile::VisualMapEntry::anim("kivo/left", xmlLeft, pngLeft, true, 128, 128)},
            {"right", mobile::VisualMapEntry::map("left", true)},
            {"up", mobile::VisualMapEntry::map("left")},
            {"down", mobile::VisualMapEntry::map("right")},
        }};
        return map;
    }
};

} // namespace gorvix
