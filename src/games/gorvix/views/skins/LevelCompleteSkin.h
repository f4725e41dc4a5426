#pragma once

#include "games/gorvix/views/skins/LavaSkin.h"

namespace gorvix {

/// The level-complete screen's lava look.
class LevelCompleteSkin : public LavaSkin {
public:
    std::string styleTypeName() const override { return "LevelCompleteSkin"; }
};

} // namespace gorvix
