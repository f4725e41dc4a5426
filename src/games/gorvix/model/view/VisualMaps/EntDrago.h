#pragma once

#include "games/gorvix/model/view/VisualMaps/EntWanderer.h"

namespace gorvix {

/// What the wandering monster shows in its second look.
class EntDrago : public EntWanderer {
public:
    static constexpr const char* xmlIdle = "atlases/drago/idle.xml";
    static constexpr const char* pngIdle = "atlases/drago/idle.png";

    static const mobile::VisualMap& description() {
        static const mobile::VisualMap map = withIdle("drago/idle", xmlIdle, pngIdle);
        return map;
    }
};

} // namespace gorvix
