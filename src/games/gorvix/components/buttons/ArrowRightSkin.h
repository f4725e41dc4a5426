#pragma once

#include "games/gorvix/components/buttons/suportClasses/ArrowButtonSkin.h"

namespace gorvix {

/// The look of the right-arrow buttons: `RightArrow_up` in every state.
class ArrowRightSkin : public ArrowButtonSkin {
public:
    static constexpr const char* UP_PICTURE = "RightArrow_up";
    /// One picture in every state.
    static constexpr const char* DOWN_PICTURE = UP_PICTURE;

    ArrowRightSkin() : ArrowButtonSkin(UP_PICTURE) {}
};

} // namespace gorvix
