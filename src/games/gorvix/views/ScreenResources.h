#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace platform {
class UIContext;
}

namespace gorvix {

/// What the menu screens read from the packaged data when they are made: numbers and picture
/// files of the resource bundle "assets" and the screens' style sheet
/// (data/styles.json), put into the stage's style table once, its bitmap-font styles naming the
/// run's shared fonts.
class ScreenResources {
public:
    static constexpr const char* STYLES_FILE = "data/styles.json";
    static constexpr const char* FONT_DEPOT = "BitmapFonts";

    /// The bundle's "scaleDifference"; 1 off stage or when it is missing or not positive.
    static double scaleDifference(const platform::UIContext* context);
    /// The file of a bundle class, relative to the assets folder; none when unknown.
    static std::optional<std::string> bundleFile(const platform::UIContext* context,
                                                 const std::string& name);
    /// Puts every selector of the style sheet that the table lacks into it; a second call on
    /// the same stage finds them there and does nothing. A missing sheet is logged.
    static void applyStyles(platform::UIContext& context);
    /// The style sheet as read, for tests and tools.
    static nlohmann::json readJson(const platform::UIContext* context, const std::string& file);
};

} // namespace gorvix
