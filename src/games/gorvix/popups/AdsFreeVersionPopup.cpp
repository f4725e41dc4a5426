/*
 * Wires the two buttons of the ad-free offer to their outcomes, both of which close the popup.
 */
#include "games/gorvix/popups/AdsFreeVersionPopup.h"

#include "mobile/events/ActionEvent.h"

namespace gorvix {

AdsFreeVersionPopup::AdsFreeVersionPopup() {
    setStyle("background", std::string(BACKGROUND));
}

void AdsFreeVersionPopup::createChildren() {
    // The base builds its children first; the buttons are then added to them.
    GorvixPopup::createChildren();
    addSheetButton("buy_up", "buy_down", [this] { onBuyAdsFreeVersionClick(); });
    addSheetButton("nothanks_up", "nothanks_down", [this] { onNoThanks(); });
}

void AdsFreeVersionPopup::onBuyAdsFreeVersionClick() {
    closeAndSend(mobile::ActionEvent::BUY_FULL_VERSION);
}

void AdsFreeVersionPopup::onNoThanks() {
    // The null action means closing without a request.
    closeAndSend(nullptr);
}

} // namespace gorvix
