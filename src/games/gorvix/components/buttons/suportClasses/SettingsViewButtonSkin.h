#pragma once

#include "mobile/components/buttons/ImageButtonSkin.h"

#include <string>

namespace gorvix {

/// The base of the settings screen's buttons: two pictures named by the subclass, all of one
/// nominal size.
class SettingsViewButtonSkin : public mobile::ImageButtonSkin {
public:
    static constexpr double NOMINAL_WIDTH = 340;
    static constexpr double NOMINAL_HEIGHT = 87;

protected:
    SettingsViewButtonSkin(const std::string& up, const std::string& down);
};

} // namespace gorvix
