#pragma once

#include "games/gorvix/popups/GorvixPopup.h"

namespace gorvix {

/// The offer of the ad-free edition: "Buy" closes and asks for the paid edition's store page
/// ("actionBuyFull"); "No thanks" and Back only close.
class AdsFreeVersionPopup : public GorvixPopup {
public:
    static constexpr const char* BACKGROUND = "assets/popups/repopup_ads_free.png";

    AdsFreeVersionPopup();

    void onBuyAdsFreeVersionClick();
    void onNoThanks();

protected:
    void createChildren() override;
};

} // namespace gorvix
