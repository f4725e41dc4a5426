/*
 * Stacks three sheet buttons over a background picture, each closing the popup through
 * closeAndSend with its own action type.
 */
#include "games/gorvix/popups/RatePopup.h"

#include "mobile/events/ActionEvent.h"

namespace gorvix {

RatePopup::RatePopup() {
    setStyle("background", std::string(BACKGROUND));
    setOutsideClickClose(false);
}

void RatePopup::createChildren() {
    // The base call goes first because it tries to build the atlas and scale that the new buttons
    // pick up.
    GorvixPopup::createChildren();
    addSheetButton("ratenow_up", "ratenow_down", [this] { onRateNow(); });
    addSheetButton("remindme_up", "remindme_down", [this] { onRemindMeLater(); });
    addSheetButton("nothanks_up", "nothanks_down", [this] { onNoThanks(); });
}

void RatePopup::onRateNow() {
    closeAndSend(mobile::ActionEvent::RATE_APP_NOW);
}

void RatePopup::onRemindMeLater() {
    closeAndSend(mobile::ActionEvent::RATE_APP_REMIND_ME);
}

void RatePopup::onNoThanks() {
    closeAndSend(mobile::ActionEvent::RATE_APP_NEVER);
}

} // namespace gorvix
