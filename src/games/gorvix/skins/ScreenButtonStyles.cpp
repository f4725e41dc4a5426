#include "games/gorvix/skins/ScreenButtonStyles.h"

#include "games/gorvix/components/buttons/ButtonSkins.h"
#include "platform/ui/Button.h"
#include "platform/ui/StyleManager.h"

#include <string>

namespace gorvix {

namespace {
const ScreenButtonStyles::Entry* entryOf(std::string_view styleName) {
    for (const auto& e : ScreenButtonStyles::ENTRIES)
        if (e.styleName == styleName)
            return &e;
    return nullptr;
}
} // namespace

void ScreenButtonStyles::install(platform::StyleManager& styles) {
    for (const Entry& e : ENTRIES) {
        std::string selector(e.styleName);
        if (platform::isNone(styles.find(selector, "skinClass")))
            styles.setStyle(selector, "skinClass", ButtonSkins::skinClass(std::string(e.skinName)));
        if (platform::isNone(styles.find(selector, "clickSound")))
            styles.setStyle(selector, "clickSound", std::string("click"));
    }
}

platform::Point ScreenButtonStyles::nominalSize(std::string_view styleName) {
    const Entry* e = entryOf(styleName);
    const ButtonSkins::Entry* skin = e ? ButtonSkins::find(std::string(e->skinName)) : nullptr;
    if (!skin)
        return {0, 0};
    return {skin->nominalWidth, skin->nominalHeight};
}

std::unique_ptr<platform::Button> ScreenButtonStyles::makeButton(std::string_view styleName,
                                                                 double scale) {
    auto button = std::make_unique<platform::Button>();
    button->setStyleName(std::string(styleName));
    platform::Point size = nominalSize(styleName);
    button->setSize(size.x * scale, size.y * scale);
    return button;
}

} // namespace gorvix
