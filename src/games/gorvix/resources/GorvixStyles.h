#pragma once

#include "games/gorvix/data/BitmapFonts.h"
#include "platform/storage/PackagedFiles.h"
#include "platform/ui/StyleManager.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace gorvix {

/// The game's style sheet (data/styles.json): looks by style name. Values that name a thing are
/// turned into it: "fontDepot" into the shared fonts, "skin" into the skin class of that name.
class GorvixStyles {
public:
    static constexpr const char* FILE = "data/styles.json";

    /// Returns how many style names were read; 0 (logged) when the sheet is missing or broken.
    static int load(platform::StyleManager& styles, const platform::PackagedFiles& files,
                    std::shared_ptr<const BitmapFonts> fonts);
    static int apply(platform::StyleManager& styles, const nlohmann::json& sheet,
                     std::shared_ptr<const BitmapFonts> fonts);
};

} // namespace gorvix
