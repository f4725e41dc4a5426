/*
 * Supplies the iron ball's visual map, in which three looks have atlases of their own and the
 * other states borrow from them.
 */
#pragma once

#include "mobile/gameEngines/tileLabyrinth/view/VisualMap.h"

namespace gorvix {

/// What the iron ball shows: idle, one roll left played once (mirrored for right), and the splash
/// into the exit.
class EntIronOre {
public:
    // A path changed here also changes the states mapped to that look: the idle pair serves up and
    // down as well.
    static constexpr const char* xmlIdle = "atlases/iron_ball/idle.xml";
    static constexpr const char* pngIdle = "atlases/iron_ball/idle.png";
    static constexpr const char* xmlLeft = "atlases/iron_ball/left.xml";
    static constexpr const char* pngLeft = "atlases/iron_ball/left.png";
    static constexpr const char* xmlSplash = "atlases/iron_ball/splash.xml";
    static constexpr const char* pngSplash = "atlases/iron_ball/splash.png";
    static const mobile::VisualMap& description() {
        // The roll passes false for looping, so it plays through once, while idle repeats. Right
        // reuses the left atlas with the mirror flag set, so it needs no files.
        static const mobile::VisualMap map{{
            {"idle",
             mobile::VisualMapEntry::anim("iron_ball/idle", xmlIdle, pngIdle, true, 128, 128)},
            {"left",
             mobile::VisualMapEntry::anim("iron_ball/left", xmlLeft, pngLeft, false, 128, 128)},
            {"right", mobile::VisualMapEntry::map("left", true)},
            {"up", mobile::VisualMapEntry::map("idle")},
            {"down", mobile::VisualMapEntry::map("idle")},
            {"splash", mobile::VisualMapEntry::anim("iron_ball/splash", xmlSplash, pngSplash, false,
                                                    128, 128)},
        }};
        return map;
    }
};

} // namespace gorvix
