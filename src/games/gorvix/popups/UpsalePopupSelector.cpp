/*
 * Pairs a popup's name with a factory, so nothing is constructed until create is called.
 */
#include "games/gorvix/popups/UpsalePopupSelector.h"

#include "games/gorvix/popups/AdsFreeVersionPopup.h"

namespace gorvix {

UpsalePopupSelector::PopupClass UpsalePopupSelector::getPopup() {
    return {"AdsFreeVersionPopup", [] { return std::make_unique<AdsFreeVersionPopup>(); }};
}

} // namespace gorvix
