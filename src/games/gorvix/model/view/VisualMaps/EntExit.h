#pragma once

#include "mobile/gameEngines/tileLabyrinth/view/VisualMap.h"

#include <string>

namespace gorvix {

/// The exits' shared looks: the exit opening and the open exit, one atlas each for the three
/// kinds of exit. A kind adds only its closed look.
class EntExit {
public:
    static constexpr const char* xmlExit = "atlases/exit/exit.xml";
    static constexpr const char* pngExit = "atlases/exit/exit.png";
    static constexpr const char* xmlWin = "atlases/exit/win.xml";
    static constexpr const char* pngWin = "atlases/exit/win.png";

protected:
    static mobile::VisualMap withIdle(const std::string& idleId, const char* xmlIdle,
                                      const char* pngIdle) {
        return {{
            {"idle", mobile::VisualMapEntry::anim(idleId, xmlIdle, pngIdle, true, 128, 128)},
            {"exit", mobile::VisualMapEntry::anim("exit/exit", xmlExit, pngExit, false, 128, 128)},
            {"win", mobile::VisualMapEntry::anim("exit/win", xmlWin, pngWin, true, 128, 128)},
        }};
    }
};

} // namespace gorvix
