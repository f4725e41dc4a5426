#pragma once

#include "games/gorvix/components/buttons/suportClasses/ArrowButtonSkin.h"

namespace gorvix {

/// The look of the up-arrow buttons: `UpArrow_up` in every state.
class ArrowUpSkin : public ArrowButtonSkin {
public:
    ArrowUpSkin() : ArrowButtonSkin("UpArrow_up") {}
};

} // namespace gorvix
