#pragma once

#include "mobile/components/buttons/ImageButtonSkin.h"

namespace mobile::incentives {

/// The rewards screen's picture-button skin: one picture up, another down, filling the skin,
/// which measures 0 x 0 so the button's size comes from the layout; half transparent while the
/// button is disabled. No click sound.
class ImageButtonSkin : public mobile::ImageButtonSkin {
public:
    ImageButtonSkin(const std::string& upPicture, const std::string& downPicture);

protected:
    void measure() override { setMeasuredSize(0, 0); }
};

/// The claim button: 270 x 93.
class IncenvitesGetItemButtonSkin : public ImageButtonSkin {
public:
    static constexpr double WIDTH = 270, HEIGHT = 93;
    IncenvitesGetItemButtonSkin() : ImageButtonSkin("GetItemSkinUp", "GetItemSkinDown") {}
};

/// The close button: 59 x 59.
class IncentivesCloseButtonSkin : public ImageButtonSkin {
public:
    static constexpr double WIDTH = 59, HEIGHT = 59;
    IncentivesCloseButtonSkin() : ImageButtonSkin("IncentivesClose_up", "IncentivesClose_down") {}
};

} // namespace mobile::incentives
