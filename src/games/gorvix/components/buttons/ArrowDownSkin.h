#pragma once

#include "games/gorvix/components/buttons/suportClasses/ArrowButtonSkin.h"

namespace gorvix {

/// The look of the down-arrow buttons: `DownArrow_up` in every state.
class ArrowDownSkin : public ArrowButtonSkin {
public:
    ArrowDownSkin() : ArrowButtonSkin("DownArrow_up") {}
};

} // namespace gorvix
