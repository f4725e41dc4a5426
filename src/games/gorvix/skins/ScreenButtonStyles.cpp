/*
 * Makes screen buttons sized from their style name: the name leads to a skin name in ENTRIES, and
 * that to the nominal size in ButtonSkins.
 */
#include "games/gorvix/skins/ScreenButtonStyles.h"

#include "games/gorvix/components/buttons/ButtonSkins.h"
#include "platform/ui/Button.h"

#include <string>

namespace gorvix {

namespace {
const ScreenButtonStyles::Entry* entryOf(std::string_view styleName) {
    // Iterates by reference because the returned pointer must point into the table itself.
    for (const auto& e : ScreenButtonStyles::ENTRIES)
        if (e.styleName == styleName)
            return &e;
    return nullptr;
}
} // namespace

platform::Point ScreenButtonStyles::nominalSize(std::string_view styleName) {
    const Entry* e = entryOf(styleName);
    const ButtonSkins::Entry* skin = e ? ButtonSkins::find(std::string(e->skinName)) : nullptr;
    // An unknown style and an unknown skin both give 0 x 0, so makeButton() still returns a
    // button, with no size.
    if (!skin)
        return {0, 0};
    return {skin->nominalWidth, skin->nominalHeight};
}

std::unique_ptr<platform::Button> ScreenButtonStyles::makeButton(std::string_view styleName,
                                                                 double scale) {
    auto button = std::make_unique<platform::Button>();
    button->setStyleName(std::string(styleName));
    platform::Point size = nominalSize(styleName);
    // A nominal 100 x 40 at scale 1.5 becomes 150 x 60.
    button->setSize(size.x * scale, size.y * scale);
    return button;
}

} // namespace gorvix
