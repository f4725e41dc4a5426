#include "platform/core/Paths.h"

#include <cstdlib>

namespace platform {

namespace {
std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::filesystem::path home() {
    std::string h = env("HOME");
    return h.empty() ? std::filesystem::path(".") : std::filesystem::path(h);
}
} // namespace

Paths Paths::fromEnvironment(const std::filesystem::path& executable) {
    Paths p;
    if (auto a = env("GORVIX_ASSETS"); !a.empty()) {
        p.assets = a;
    } else if (!executable.empty() &&
               std::filesystem::exists(executable.parent_path() / "assets")) {
        p.assets = executable.parent_path() / "assets";
    } else {
        p.assets = GORVIX_SOURCE_ASSETS;
    }

    if (auto d = env("GORVIX_DATA_DIR"); !d.empty())
        p.data = d;
    else if (auto x = env("XDG_DATA_HOME"); !x.empty())
        p.data = std::filesystem::path(x) / "gorvix";
    else
        p.data = home() / ".local" / "share" / "gorvix";

    if (auto s = env("GORVIX_SETTINGS"); !s.empty())
        p.settingsFile = s;
    else if (auto x = env("XDG_CONFIG_HOME"); !x.empty())
        p.settingsFile = std::filesystem::path(x) / "gorvix" / "settings.json";
    else
        p.settingsFile = home() / ".config" / "gorvix" / "settings.json";
    return p;
}

} // namespace platform
