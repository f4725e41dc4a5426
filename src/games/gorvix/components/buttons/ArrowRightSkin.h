#pragma once

#include "games/gorvix/components/buttons/suportClasses/ArrowButtonSkin.h"

namespace gorvix {

/// The look of the right-arrow buttons: `RightArrow_up` in every state.
class ArrowRightSkin : public ArrowButtonSkin {
public:
    ArrowRightSkin() : ArrowButtonSkin("RightArrow_up") {}
};

} // namespace gorvix
