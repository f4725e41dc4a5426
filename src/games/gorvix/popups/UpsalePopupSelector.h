#pragma once

#include "games/gorvix/popups/GenericPopup.h"

#include <functional>
#include <memory>
#include <string>

namespace gorvix {

/// Names the popup an upsell opens.
class UpsalePopupSelector final {
public:
    UpsalePopupSelector() = delete;

    struct PopupClass {
        std::string name;
        std::function<std::unique_ptr<GenericPopup>()> create;
    };
    /// Always the ad-free edition's offer.
    static PopupClass getPopup();
};

} // namespace gorvix
