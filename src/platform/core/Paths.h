#pragma once

#include "platform/core/AppIdentity.h"

#include <filesystem>
#include <string>

namespace platform {

/// Where the application finds its packaged files and keeps the player's data and settings.
/// Each is overridable from the environment so tests run in a temporary folder. <P> is the
/// application's environment prefix and <name> its name.
struct Paths {
    /// Packaged files: $<P>ASSETS, else "assets" beside the executable, else the installed
    /// folder relative to the executable, else the configured folder.
    std::filesystem::path assets;
    /// The player's data (stores, statistics file): $<P>DATA_DIR, else $XDG_DATA_HOME/<name>,
    /// else ~/.local/share/<name>.
    std::filesystem::path data;
    /// The settings file: $<P>SETTINGS, else $XDG_CONFIG_HOME/<name>/settings.json, else
    /// ~/.config/<name>/settings.json.
    std::filesystem::path settingsFile;

    static Paths fromEnvironment(const AppIdentity& app,
                                 const std::filesystem::path& executable = {});
    /// The running program's file (from /proc/self/exe), or `fallback` when that cannot be read.
    static std::filesystem::path executable(const std::filesystem::path& fallback = {});
};

} // namespace platform
