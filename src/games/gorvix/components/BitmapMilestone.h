#pragma once

#include "mobile/components/spriteSheet/BitmapNumericText.h"

namespace gorvix {

/// A row of three stars, earned ones first: its value is a number of stars, drawn by a symbols
/// font whose "1" is an earned star and "0" a missing one. Anything but 1 to 3 shows no star.
class BitmapMilestone : public mobile::BitmapNumericText {
public:
    std::string styleTypeName() const override { return "BitmapMilestone"; }

protected:
    std::string textFromValue(std::int32_t stars) const override;
};

} // namespace gorvix
