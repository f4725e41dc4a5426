#pragma once

#include <filesystem>
#include <string>

namespace platform {

/// Where the game finds its packaged files and keeps the player's data and settings.
/// Each is overridable from the environment so tests run in a temporary folder.
struct Paths {
    /// Packaged files: $GORVIX_ASSETS, else "assets" beside the executable, else the source tree.
    std::filesystem::path assets;
    /// The player's data (stores, statistics file): $GORVIX_DATA_DIR, else $XDG_DATA_HOME/gorvix,
    /// else ~/.local/share/gorvix.
    std::filesystem::path data;
    /// The settings file: $GORVIX_SETTINGS, else $XDG_CONFIG_HOME/gorvix/settings.json, else
    /// ~/.config/gorvix/settings.json.
    std::filesystem::path settingsFile;

    static Paths fromEnvironment(const std::filesystem::path& executable = {});
};

} // namespace platform
