#include "games/gorvix/skins/ScreenButtonStyles.h"

#include "games/gorvix/skins/PictureButtonSkin.h"
#include "platform/ui/StyleManager.h"

#include <string>

namespace gorvix {

void ScreenButtonStyles::install(platform::StyleManager& styles) {
    auto fill = [&styles](const std::string& selector, const std::string& key,
                          platform::StyleValue value) {
        if (platform::isNone(styles.find(selector, key)))
            styles.setStyle(selector, key, std::move(value));
    };
    for (const Entry& e : ENTRIES) {
        std::string name(e.styleName);
        fill(name, "skinClass",
             platform::ClassFactory{"PictureButtonSkin",
                                    [] { return std::make_unique<PictureButtonSkin>(); }});
        fill(name, "up", std::string(e.up));
        fill(name, "down", std::string(e.down));
    }
}

} // namespace gorvix
