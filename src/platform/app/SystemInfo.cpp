/*
 * Fills one SystemInfo by resolving each fact through the same chain of sources. detect() first
 * works out a fallback from the kernel, the locale or its arguments, then pick() or pickInt() lets
 * an environment variable or a setting override it. Variables are read through the caller's
 * function when one is given, and from the process environment otherwise.
 */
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

/// The application's variable <prefix><suffix>; an application without a prefix reads none.
struct AppEnv {
    // Held by reference, so both must outlive this object; in detect() they belong to its
    // parameters.
    const SystemInfo::EnvLookup& lookup;
    const std::string& prefix;
    std::string operator()(const char* suffix) const {
        // The call is qualified because the member of the same name hides the function.
        return prefix.empty() ? std::string()
                              : ::platform::lookup(lookup, (prefix + suffix).c_str());
    }
};

/// The environment's text, else the setting's, else the detected value.
std::string pick(const AppEnv& env, const char* envName, const Settings& settings, const char* key,
                 const std::string& detected) {
    if (std::string e = env(envName); !e.empty())
        return e;
    // An empty variable counts as unset and ends up here, whereas an empty string in the settings
    // is returned as it is. Booleans, nulls and other types yield the detected value.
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

int pickInt(const AppEnv& env, const char* envName, const Settings& settings, const char* key,
            int detected) {
    // Numbers travel as text so that one parser serves every source. stoi stops at the first
    // non-digit, so "480px" gives 480; text with no leading number, or one too big for int, gives
    // the detected value, even if a setting exists.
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
    // Matching is exact, not nearest: 200 gives 160, not 213.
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
    // "C.UTF-8" is cut to "C" and so reads as "en"; a name without a separator is kept whole.
    auto end = l.find_first_of("_.@-");
    std::string_view lang = l.substr(0, end);
    if (lang.empty() || lang == "C" || lang == "POSIX")
        return "en";
    return std::string(lang);
}

SystemInfo SystemInfo::detect(const Settings& settings, int detectedWidth, int detectedHeight,
                              const AppIdentity& app, const EnvLookup& lookupEnv) {
    SystemInfo info;
    AppEnv env{lookupEnv, app.envPrefix};
    info.os = pick(env, "OS", settings, "system.os", kernelVersionText());
    // These are the system's own variables, so they are read without the application's prefix;
    // LC_ALL wins over LANG.
    std::string locale = lookup(lookupEnv, "LC_ALL");
    if (locale.empty())
        locale = lookup(lookupEnv, "LANG");
    info.language = pick(env, "LANGUAGE", settings, "system.language", languageFromLocale(locale));
    info.screenWidth = pickInt(env, "SCREEN_WIDTH", settings, "system.screenWidth", detectedWidth);
    info.screenHeight =
        pickInt(env, "SCREEN_HEIGHT", settings, "system.screenHeight", detectedHeight);
    info.dpi = densityClass(pickInt(env, "DPI", settings, "dpi", 160));
    info.appId = pick(env, "APP_ID", settings, "system.appId", app.name);
    info.appVersion = pick(env, "APP_VERSION", settings, "system.appVersion", app.version);
    return info;
}

} // namespace platform
