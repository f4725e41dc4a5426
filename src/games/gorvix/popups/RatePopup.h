#pragma once

#include "games/gorvix/popups/GorvixPopup.h"

namespace gorvix {

/// The rate-the-app prompt: "Rate now", "Remind me later" and "No thanks" close and then send
/// their answer; Back closes without an answer, so the rate status stays as it was.
class RatePopup : public GorvixPopup {
public:
    static constexpr const char* BACKGROUND = "assets/popups/rate_it_back.png";

    RatePopup();

    void onRateNow();
    void onRemindMeLater();
    void onNoThanks();

protected:
    void createChildren() override;
};

} // namespace gorvix
