#pragma once

#include "games/gorvix/model/BadGuy.h"

namespace gorvix {

/// The wandering monster; worth "fly" when it goes.
class Stinger : public BadGuy {
protected:
    void onDispose() override { scoreAs("fly"); }
};

} // namespace gorvix
