#pragma once

#include "games/gorvix/model/view/VisualMaps/EntWanderer.h"

namespace gorvix {

/// What the wandering monster shows in its first look.
class EntStingy : public EntWanderer {
public:
    static constexpr const char* xmlIdle = "atlases/stingy/idle.xml";
    static constexpr const char* pngIdle = "atlases/stingy/idle.png";

    static const mobile::VisualMap& description() {
        static const mobile::VisualMap map = withIdle("stingy/idle", xmlIdle, pngIdle);
        return map;
    }
};

} // namespace gorvix
