#include "platform/app/SystemInfo.h"

#include "platform/core/Settings.h"

#include <sys/utsname.h>

#include <cstdlib>
#include <string_view>

namespace platform {

namespace {
std::string lookup(const SystemInfo::EnvLookup& env, const char* name) {
    const char* v = env ? env(name) : std::getenv(name);
    return v ? std::string(v) : std::string();
}

/// The environment's text, else the setting's, else the detected value.
std::string pick(const SystemInfo::EnvLookup& env, const char* envName, const Settings& settings,
                 const char* key, const std::string& detected) {
    if (std::string e = lookup(env, envName); !e.empty())
        return e;
    if (settings.has(key)) {
        const auto* v = settings.find(key);
        if (v->is_string())
            return v->get<std::string>();
        if (v->is_number_integer())
            return std::to_string(v->get<long long>());
        // A fraction or a huge number is checked before the cast; out of range keeps the
        // detected value.
        if (v->is_number_float()) {
            double d = v->get<double>();
            if (d > -1e15 && d < 1e15)
                return std::to_string(static_cast<long long>(d));
        }
    }
    return detected;
}

int pickInt(const SystemInfo::EnvLookup& env, const char* envName, const Settings& settings,
            const char* key, int detected) {
    std::string text = pick(env, envName, settings, key, std::to_string(detected));
    try {
        return std::stoi(text);
    } catch (const std::exception&) {
        return detected;
    }
}
} // namespace

int SystemInfo::densityClass(int dpi) {
    for (int known : {120, 160, 213, 240, 320, 480, 640})
        if (dpi == known)
            return dpi;
    return 160;
}

std::string SystemInfo::kernelVersionText() {
    utsname u{};
    if (uname(&u) != 0)
        return "Linux";
    std::string release = u.release;
    // Major and minor only: "6.1.0-18-amd64" -> "6.1".
    auto firstDot = release.find('.');
    if (firstDot != std::string::npos) {
        auto end = release.find_first_not_of("0123456789", firstDot + 1);
        release = release.substr(0, end);
    }
    return std::string(u.sysname) + " " + release;
}

std::string SystemInfo::languageFromLocale(const std::string& locale) {
    std::string_view l = locale;
    auto end = l.find_first_of("_.@-");
    std::string_view lang = l.substr(0, end);
    if (lang.empty() || lang == "C" || lang == "POSIX")
        return "en";
    return std::string(lang);
}

SystemInfo SystemInfo::detect(const Settings& settings, int detectedWidth, int detectedHeight,
                              const EnvLookup& env) {
    SystemInfo info;
    info.os = pick(env, "GORVIX_OS", settings, "system.os", kernelVersionText());
    std::string locale = lookup(env, "LC_ALL");
    if (locale.empty())
        locale = lookup(env, "LANG");
    info.language =
        pick(env, "GORVIX_LANGUAGE", settings, "system.language", languageFromLocale(locale));
    info.screenWidth =
        pickInt(env, "GORVIX_SCREEN_WIDTH", settings, "system.screenWidth", detectedWidth);
    info.screenHeight =
        pickInt(env, "GORVIX_SCREEN_HEIGHT", settings, "system.screenHeight", detectedHeight);
    info.dpi = densityClass(pickInt(env, "GORVIX_DPI", settings, "dpi", 160));
    info.appId = pick(env, "GORVIX_APP_ID", settings, "system.appId", "gorvix");
    info.appVersion =
        pick(env, "GORVIX_APP_VERSION", settings, "system.appVersion", GORVIX_VERSION);
    return info;
}

} // namespace platform
