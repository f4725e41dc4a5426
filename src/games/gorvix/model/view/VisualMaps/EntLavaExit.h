#pragma once

#include "games/gorvix/model/view/VisualMaps/EntExit.h"

namespace gorvix {

/// The lava exit: its own closed look, the shared opening and open looks.
class EntLavaExit : public EntExit {
public:
    static constexpr const char* xmlIdle = "atlases/exit/lava_idle.xml";
    static constexpr const char* pngIdle = "atlases/exit/lava_idle.png";

    static const mobile::VisualMap& description() {
        static const mobile::VisualMap map = withIdle("exit/lava_idle", xmlIdle, pngIdle);
        return map;
    }
};

} // namespace gorvix
