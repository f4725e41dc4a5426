#pragma once

#include "games/gorvix/model/view/VisualMaps/EntExit.h"

namespace gorvix {

/// The lava exit: its closed, opening and open looks in the lava theme's ring.
class EntLavaExit : public EntExit {
public:
    static constexpr const char* xmlIdle = "atlases/exit/lava_idle.xml";
    static constexpr const char* pngIdle = "atlases/exit/lava_idle.png";
    static constexpr const char* xmlExit = "atlases/exit/lava_exit.xml";
    static constexpr const char* pngExit = "atlases/exit/lava_exit.png";
    static constexpr const char* xmlWin = "atlases/exit/lava_win.xml";
    static constexpr const char* pngWin = "atlases/exit/lava_win.png";

    static const mobile::VisualMap& description() {
        static const mobile::VisualMap map =
            withLooks("lava", xmlIdle, pngIdle, xmlExit, pngExit, xmlWin, pngWin);
        return map;
    }
};

} // namespace gorvix
