#pragma once

#include "games/gorvix/model/view/VisualMaps/EntExit.h"

namespace gorvix {

/// The blue exit: its closed, opening and open looks in the blue theme's ring.
class EntBlueExit : public EntExit {
public:
    static constexpr const char* xmlIdle = "atlases/exit/blue_idle.xml";
    static constexpr const char* pngIdle = "atlases/exit/blue_idle.png";
    static constexpr const char* xmlExit = "atlases/exit/blue_exit.xml";
    static constexpr const char* pngExit = "atlases/exit/blue_exit.png";
    static constexpr const char* xmlWin = "atlases/exit/blue_win.xml";
    static constexpr const char* pngWin = "atlases/exit/blue_win.png";

    static const mobile::VisualMap& description() {
        static const mobile::VisualMap map =
            withLooks("blue", xmlIdle, pngIdle, xmlExit, pngExit, xmlWin, pngWin);
        return map;
    }
};

} // namespace gorvix
