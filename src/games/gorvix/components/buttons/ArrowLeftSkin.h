#pragma once

#include "games/gorvix/components/buttons/suportClasses/ArrowButtonSkin.h"

namespace gorvix {

/// The look of the left-arrow buttons: `LeftArrow_up` in every state.
class ArrowLeftSkin : public ArrowButtonSkin {
public:
    static constexpr const char* UP_PICTURE = "LeftArrow_up";
    /// One picture in every state.
    static constexpr const char* DOWN_PICTURE = UP_PICTURE;

    ArrowLeftSkin() : ArrowButtonSkin(UP_PICTURE) {}
};

} // namespace gorvix
