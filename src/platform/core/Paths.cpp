/*
 * Works out where the program reads its packaged files and keeps its data and settings. Each path
 * is settled on its own by trying sources in a fixed order, the application's own environment
 * variable first and a plain default last. Only the asset folders beside the executable are
 * checked on disk, and no folder is created.
 */
#include "platform/core/Paths.h"

#include <cstdlib>

namespace platform {

namespace {
// A variable set to empty text counts as unset, so the next source is tried.
std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// With an empty prefix the overrides are off, so a bare DATA_DIR is never read.
std::string appEnv(const AppIdentity& app, const char* name) {
    return app.envPrefix.empty() ? std::string() : env((app.envPrefix + name).c_str());
}

std::filesystem::path home() {
    std::string h = env("HOME");
    return h.empty() ? std::filesystem::path(".") : std::filesystem::path(h);
}

bool isFolder(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_directory(p, ec);
}
} // namespace

Paths Paths::fromEnvironment(const AppIdentity& app, const std::filesystem::path& executable) {
    Paths p;
    const std::string name = app.name.empty() ? "app" : app.name;
    // An empty path, or a bare file name without a folder, leaves this empty and skips both
    // lookups beside the executable.
    const std::filesystem::path besideExe =
        executable.empty() ? std::filesystem::path() : executable.parent_path();
    if (auto a = appEnv(app, "ASSETS"); !a.empty())
        p.assets = a;
    else if (!besideExe.empty() && isFolder(besideExe / "assets"))
        p.assets = besideExe / "assets";
    else if (!besideExe.empty() && !app.assetsBesideExecutable.empty() &&
             isFolder(besideExe / app.assetsBesideExecutable))
        p.assets = (besideExe / app.assetsBesideExecutable).lexically_normal();
    else
        p.assets = app.configuredAssets.empty() ? "assets" : app.configuredAssets;

    if (auto d = appEnv(app, "DATA_DIR"); !d.empty())
        p.data = d;
    else if (auto x = env("XDG_DATA_HOME"); !x.empty())
        p.data = std::filesystem::path(x) / name;
    else
        p.data = home() / ".local" / "share" / name;

    if (auto s = appEnv(app, "SETTINGS"); !s.empty())
        p.settingsFile = s;
    else if (auto x = env("XDG_CONFIG_HOME"); !x.empty())
        p.settingsFile = std::filesystem::path(x) / name / "settings.json";
    else
        p.settingsFile = home() / ".config" / name / "settings.json";
    return p;
}

std::filesystem::path Paths::executable(const std::filesystem::path& fallback) {
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? fallback : self;
}

} // namespace platform
