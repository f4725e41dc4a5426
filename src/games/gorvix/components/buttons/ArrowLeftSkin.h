#pragma once

#include "games/gorvix/components/buttons/suportClasses/ArrowButtonSkin.h"

namespace gorvix {

/// The look of the left-arrow buttons: `LeftArrow_up` in every state.
class ArrowLeftSkin : public ArrowButtonSkin {
public:
    ArrowLeftSkin() : ArrowButtonSkin("LeftArrow_up") {}
};

} // namespace gorvix
