#pragma once

#include "games/gorvix/views/skins/LavaSkin.h"

namespace gorvix {

/// The lava look of any view whose style names it (settings, controls, how to play, credits).
class GenericLavaSkin : public LavaSkin {
public:
    std::string styleTypeName() const override { return "GenericLavaSkin"; }
};

} // namespace gorvix
