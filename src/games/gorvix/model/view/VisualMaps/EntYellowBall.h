/*
 * Supplies the yellow boulder's visual map, built from a resting atlas and a rolling one.
 */
#pragma once

#include "mobile/gameEngines/tileLabyrinth/view/VisualMap.h"

namespace gorvix {

/// What the yellow boulder shows: at rest (also falling), and rolling left (mirrored for right).
class EntYellowBall {
public:
    static constexpr const char* xmlIdle = "atlases/yellow_ball/idle.xml";
    static constexpr const char* pngIdle = "atlases/yellow_ball/idle.png";
    static constexpr const char* xmlLeft = "atlases/yellow_ball/left.xml";
    static constexpr const char* pngLeft = "atlases/yellow_ball/left.png";
    static const mobile::VisualMap& description() {
        // Rolling loops here, so it goes on for as long as the state lasts. Up and down show the
        // idle look, and right is the left roll mirrored.
        static const mobile::VisualMap map{{
            {"idle",
             mobile::VisualMapEntry::anim("yellow_ball/idle", xmlIdle, pngIdle, true, 128, 128)},
            {"left",
             mobile::VisualMapEntry::anim("yellow_ball/left", xmlLeft, pngLeft, true, 128, 128)},
            {"right", mobile::VisualMapEntry::map("left", true)},
            {"up", mobile::VisualMapEntry::map("idle")},
            {"down", mobile::VisualMapEntry::map("idle")},
        }};
        return map;
    }
};

} // namespace gorvix
