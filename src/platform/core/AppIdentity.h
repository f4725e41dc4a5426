#pragma once

#include <filesystem>
#include <string>

namespace platform {

/// Who the running application is. The program's main() hands it to the platform, which names
/// nothing of its own: the folder name of the player's data and settings, the prefix of the
/// environment variables that override them, the version, the window title, and where the
/// packaged data lies (beside the executable once installed, or a folder chosen at configure
/// time).
struct AppIdentity {
    /// "gorvix": $XDG_DATA_HOME/<name>, $XDG_CONFIG_HOME/<name>, and the default app id.
    std::string name;
    /// "GORVIX_": <prefix>ASSETS, <prefix>DATA_DIR, <prefix>SETTINGS, <prefix>DPI, ... No
    /// variable is read when empty.
    std::string envPrefix;
    std::string version;
    std::string title;
    /// The packaged data relative to the executable's folder in an installed tree
    /// ("../share/gorvix/assets").
    std::filesystem::path assetsBesideExecutable;
    /// The packaged data when none is found beside the executable.
    std::filesystem::path configuredAssets;
};

} // namespace platform
