#pragma once

#include <optional>
#include <string>

namespace platform {
class UIContext;
}

namespace gorvix {

/// What the menu screens read from the packaged data when they are made: numbers and picture
/// files of the resource bundle "assets". The style sheet is the application's, loaded once at
/// start.
class ScreenResources {
public:
    /// The bundle's "scaleDifference"; 1 off stage or when it is missing or not positive.
    static double scaleDifference(const platform::UIContext* context);
    /// The file of a bundle class, relative to the assets folder; none when unknown.
    static std::optional<std::string> bundleFile(const platform::UIContext* context,
                                                 const std::string& name);
};

} // namespace gorvix
