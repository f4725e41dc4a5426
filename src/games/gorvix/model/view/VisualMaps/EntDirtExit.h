#pragma once

#include "games/gorvix/model/view/VisualMaps/EntExit.h"

namespace gorvix {

/// The dirt exit: its closed, opening and open looks in the dirt theme's ring.
class EntDirtExit : public EntExit {
public:
    static constexpr const char* xmlIdle = "atlases/exit/dirt_idle.xml";
    static constexpr const char* pngIdle = "atlases/exit/dirt_idle.png";
    static constexpr const char* xmlExit = "atlases/exit/dirt_exit.xml";
    static constexpr const char* pngExit = "atlases/exit/dirt_exit.png";
    static constexpr const char* xmlWin = "atlases/exit/dirt_win.xml";
    static constexpr const char* pngWin = "atlases/exit/dirt_win.png";

    static const mobile::VisualMap& description() {
        static const mobile::VisualMap map =
            withLooks("dirt", xmlIdle, pngIdle, xmlExit, pngExit, xmlWin, pngWin);
        return map;
    }
};

} // namespace gorvix
