#pragma once

#include "games/gorvix/components/buttons/suportClasses/ArrowButtonSkin.h"

namespace gorvix {

/// The look of the up-arrow buttons: `UpArrow_up` in every state.
class ArrowUpSkin : public ArrowButtonSkin {
public:
    static constexpr const char* UP_PICTURE = "UpArrow_up";
    /// One picture in every state.
    static constexpr const char* DOWN_PICTURE = UP_PICTURE;

    ArrowUpSkin() : ArrowButtonSkin(UP_PICTURE) {}
};

} // namespace gorvix
