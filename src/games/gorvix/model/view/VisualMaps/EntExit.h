#pragma once

#include "mobile/gameEngines/tileLabyrinth/view/VisualMap.h"

#include <string>

namespace gorvix {

/// What the three kinds of exit share: the shape of their visual map. Each kind has all three of
/// its looks (closed, opening, open) in the ring of its theme's walls, so an open exit still says
/// which halls it belongs to.
class EntExit {
protected:
    static mobile::VisualMap withLooks(const std::string& tag, const char* xmlIdle,
                                       const char* pngIdle, const char* xmlExit,
                                       const char* pngExit, const char* xmlWin,
                                       const char* pngWin) {
        return {{
            {"idle", mobile::VisualMapEntry::anim("exit/" + tag + "_idle", xmlIdle, pngIdle, true,
                                                  128, 128)},
            {"exit", mobile::VisualMapEntry::anim("exit/" + tag + "_exit", xmlExit, pngExit, false,
                                                  128, 128)},
            {"win",
             mobile::VisualMapEntry::anim("exit/" + tag + "_win", xmlWin, pngWin, true, 128, 128)},
        }};
    }
};

} // namespace gorvix
