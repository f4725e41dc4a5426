#pragma once

#include "platform/core/AppIdentity.h"

#include <functional>
#include <string>

namespace platform {

class Settings;

/// Facts about the system the game runs on, read once at start. Each can be posed by the
/// environment (checked first; <P> is the application's prefix, "GORVIX_" for the game) or by a
/// setting, so tests can pretend to be another device:
///
///   fact          environment        setting               detected from
///   os            <P>OS              system.os             uname: "Linux 6.1"
///   language      <P>LANGUAGE        system.language       LC_ALL / LANG: "en"
///   screenWidth   <P>SCREEN_WIDTH    system.screenWidth    the desktop display mode
///   screenHeight  <P>SCREEN_HEIGHT   system.screenHeight   the desktop display mode
///   dpi           <P>DPI             dpi                   160
///   appId         <P>APP_ID          system.appId          the application's name
///   appVersion    <P>APP_VERSION     system.appVersion     the application's version
///
/// The density class is one of 120, 160, 213, 240, 320, 480, 640; 0 or any other value
/// reads as 160.
struct SystemInfo {
    std::string os;
    std::string language;
    int screenWidth = 0;
    int screenHeight = 0;
    int dpi = 160;
    std::string appId;
    std::string appVersion;

    using EnvLookup = std::function<const char*(const char*)>;
    /// `detectedWidth`/`detectedHeight` are the screen's real size when known (0 otherwise).
    static SystemInfo detect(const Settings& settings, int detectedWidth, int detectedHeight,
                             const AppIdentity& app, const EnvLookup& env = nullptr);
    static int densityClass(int dpi);
    /// "Linux 6.1" from the running kernel.
    static std::string kernelVersionText();
    /// "en" from a locale name such as "en_US.UTF-8"; "en" for "C", "POSIX" or nothing.
    static std::string languageFromLocale(const std::string& locale);
};

} // namespace platform
