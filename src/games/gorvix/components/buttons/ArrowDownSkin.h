#pragma once

#include "games/gorvix/components/buttons/suportClasses/ArrowButtonSkin.h"

namespace gorvix {

/// The look of the down-arrow buttons: `DownArrow_up` in every state.
class ArrowDownSkin : public ArrowButtonSkin {
public:
    static constexpr const char* UP_PICTURE = "DownArrow_up";
    /// One picture in every state.
    static constexpr const char* DOWN_PICTURE = UP_PICTURE;

    ArrowDownSkin() : ArrowButtonSkin(UP_PICTURE) {}
};

} // namespace gorvix
