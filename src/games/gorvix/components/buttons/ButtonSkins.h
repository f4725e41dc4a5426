#pragma once

#include "platform/ui/StyleValue.h"

#include <string>
#include <vector>

namespace gorvix {

/// The image-button skins by class name, for the style sheets that attach them to buttons
/// ("skin": "FxOnButtonSkin"), with each skin's nominal size and picture names.
class ButtonSkins {
public:
    struct Entry {
        platform::ClassFactory skinClass;
        double nominalWidth;
        double nominalHeight;
        std::string up;
        /// The same as `up` for the one-picture arrows.
        std::string down;
    };

    static const std::vector<Entry>& all();
    /// Null for a name that is no image-button skin.
    static const Entry* find(const std::string& name);
    /// An empty class for a name that is no image-button skin.
    static platform::ClassFactory skinClass(const std::string& name);
};

} // namespace gorvix
