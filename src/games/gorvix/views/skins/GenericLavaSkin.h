#pragma once

#include "games/gorvix/views/skins/LavaSkin.h"
#include "platform/ui/StyleValue.h"

#include <memory>

namespace gorvix {

/// The lava look of any view whose style names it (the settings screen; the other menu screens
/// cover the lava with pictures of their own).
class GenericLavaSkin : public LavaSkin {
public:
    std::string styleTypeName() const override { return "GenericLavaSkin"; }

    /// The skin class a view names to wear this look.
    static platform::ClassFactory skinClass() {
        return {"GenericLavaSkin", [] { return std::make_unique<GenericLavaSkin>(); }};
    }
};

} // namespace gorvix
