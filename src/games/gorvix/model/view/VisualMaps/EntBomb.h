#pragma once

#include "mobile/gameEngines/tileLabyrinth/view/VisualMap.h"

namespace gorvix {

/// What the bomb shows: its fuse loop in every state (a bomb only falls or is pushed sideways).
class EntBomb {
public:
    static constexpr const char* xmlIdle = "atlases/bomb/idle.xml";
    static constexpr const char* pngIdle = "atlases/bomb/idle.png";
    static const mobile::VisualMap& description() {
        static const mobile::VisualMap map{{
            {"idle", mobile::VisualMapEntry::anim("bomb/idle", xmlIdle, pngIdle, true, 128, 128)},
            {"left", mobile::VisualMapEntry::map("idle")},
            {"right", mobile::VisualMapEntry::map("idle", true)},
            {"down", mobile::VisualMapEntry::map("idle")},
        }};
        return map;
    }
};

} // namespace gorvix
