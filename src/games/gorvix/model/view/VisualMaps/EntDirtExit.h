#pragma once

#include "games/gorvix/model/view/VisualMaps/EntExit.h"

namespace gorvix {

/// The dirt exit: its own closed look, the shared opening and open looks.
class EntDirtExit : public EntExit {
public:
    static constexpr const char* xmlIdle = "atlases/exit/dirt_idle.xml";
    static constexpr const char* pngIdle = "atlases/exit/dirt_idle.png";

    static const mobile::VisualMap& description() {
        static const mobile::VisualMap map = withIdle("exit/dirt_idle", xmlIdle, pngIdle);
        return map;
    }
};

} // namespace gorvix
