#pragma once

#include "games/gorvix/model/view/VisualMaps/EntExit.h"

namespace gorvix {

/// The blue exit: its own closed look, the shared opening and open looks.
class EntBlueExit : public EntExit {
public:
    static constexpr const char* xmlIdle = "atlases/exit/blue_idle.xml";
    static constexpr const char* pngIdle = "atlases/exit/blue_idle.png";

    static const mobile::VisualMap& description() {
        static const mobile::VisualMap map = withIdle("exit/blue_idle", xmlIdle, pngIdle);
        return map;
    }
};

} // namespace gorvix
