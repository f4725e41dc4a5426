#pragma once

#include "mobile/gameEngines/tileLabyrinth/view/VisualMap.h"

#include <string>

namespace gorvix {

/// The shape of map both looks of the wandering monster share: the idle loop in every state,
/// mirrored for right and up.
class EntWanderer {
protected:
    static mobile::VisualMap withIdle(const std::string& idleId, const char* xmlIdle,
                                      const char* pngIdle) {
        return {{
            {"idle", mobile::VisualMapEntry::anim(idleId, xmlIdle, pngIdle, true, 128, 128)},
            {"left", mobile::VisualMapEntry::map("idle")},
            {"right", mobile::VisualMapEntry::map("idle", true)},
            {"up", mobile::VisualMapEntry::map("right")},
            {"down", mobile::VisualMapEntry::map("idle")},
        }};
    }
};

} // namespace gorvix
