/*
 * Checks how SystemInfo::detect settles each value: an environment variable under the
 * application's prefix beats the settings, and the settings beat what was detected or passed in.
 * Each case hands detect its settings, a screen size, the identity from demoApp and a lookup from
 * fakeEnv, so the variables it depends on are set by the test. The helpers densityClass and
 * languageFromLocale are also called directly for their fallback rules.
 */
#include "platform/app/SystemInfo.h"
#include "platform/core/Settings.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>

using namespace platform;

namespace {
// The returned lookup owns the map, so the character pointers it gives out last as long as that
// lookup does. A name that is not in the map gives nullptr, as getenv does for an unset variable.
SystemInfo::EnvLookup fakeEnv(std::map<std::string, std::string> vars) {
    return [vars = std::move(vars)](const char* name) -> const char* {
        auto it = vars.find(name);
        return it == vars.end() ? nullptr : it->second.c_str();
    };
}
// The platform knows the application only from what its main() hands over.
AppIdentity demoApp() {
    AppIdentity app;
    app.name = "demo";
    // The prefix is joined directly to the variable's name, so it carries the underscore: DEMO_
    // and DPI make DEMO_DPI.
    app.envPrefix = "DEMO_";
    app.version = "4.5.6";
    return app;
}
} // namespace

TEST(SystemInfo, DetectedValuesWhenNothingIsPosed) {
    SystemInfo info =
        SystemInfo::detect(Settings{}, 1920, 1080, demoApp(), fakeEnv({{"LANG", "de_DE.UTF-8"}}));
    // The real name differs between machines, so only its shape is checked. regex_match needs the
    // whole string to fit: "Linux 6.8" passes, "Linux 6.8.0" does not.
    EXPECT_TRUE(std::regex_match(info.os, std::regex(R"(\S+ \d+\.\d+)"))) << info.os;
    EXPECT_EQ(info.language, "de");
    EXPECT_EQ(info.screenWidth, 1920);
    EXPECT_EQ(info.screenHeight, 1080);
    EXPECT_EQ(info.dpi, 160);
    EXPECT_EQ(info.appId, "demo");
    EXPECT_EQ(info.appVersion, "4.5.6");
}

TEST(SystemInfo, EnvironmentOverSettingsOverDetection) {
    // The dpi key sits at the top level, beside the "system" object and not inside it.
    Settings s(nlohmann::json{{"system",
                               {{"os", "Android 4.4"},
                                {"language", "fr"},
                                {"screenWidth", 1280},
                                {"appId", "air.example"}}},
                              {"dpi", 320}});
    SystemInfo fromSettings =
        SystemInfo::detect(s, 1920, 1080, demoApp(), fakeEnv({{"LANG", "en_GB"}}));
    EXPECT_EQ(fromSettings.os, "Android 4.4");
    EXPECT_EQ(fromSettings.language, "fr");
    EXPECT_EQ(fromSettings.screenWidth, 1280);
    EXPECT_EQ(fromSettings.screenHeight, 1080);
    EXPECT_EQ(fromSettings.dpi, 320);
    EXPECT_EQ(fromSettings.appId, "air.example");

    SystemInfo fromEnv = SystemInfo::detect(s, 1920, 1080, demoApp(),
                                            fakeEnv({{"DEMO_OS", "iPhone OS 7.0"},
                                                     {"DEMO_DPI", "240"},
                                                     {"DEMO_SCREEN_HEIGHT", "640"},
                                                     {"DEMO_APP_VERSION", "2.3.1"}}));
    EXPECT_EQ(fromEnv.os, "iPhone OS 7.0");
    EXPECT_EQ(fromEnv.dpi, 240);
    EXPECT_EQ(fromEnv.screenHeight, 640);
    EXPECT_EQ(fromEnv.appVersion, "2.3.1");
    EXPECT_EQ(fromEnv.language, "fr");
}

TEST(SystemInfo, DensityClassAndLanguageRules) {
    struct Case {
        int dpi, expected;
    };
    // 200 lies halfway between 160 and 240 and goes down to 160. Zero and negative values also
    // give 160.
    for (Case c : {Case{0, 160}, Case{160, 160}, Case{240, 240}, Case{320, 320}, Case{200, 160},
                   Case{-5, 160}, Case{480, 480}})
        EXPECT_EQ(SystemInfo::densityClass(c.dpi), c.expected) << c.dpi;
    EXPECT_EQ(SystemInfo::detect(Settings{}, 0, 0, demoApp(), fakeEnv({{"DEMO_DPI", "junk"}})).dpi,
              160);

    EXPECT_EQ(SystemInfo::languageFromLocale("pt_BR.UTF-8"), "pt");
    EXPECT_EQ(SystemInfo::languageFromLocale("ja"), "ja");
    EXPECT_EQ(SystemInfo::languageFromLocale("C.UTF-8"), "en");
    EXPECT_EQ(SystemInfo::languageFromLocale(""), "en");
    // LC_ALL wins over LANG, as in the C library.
    EXPECT_EQ(SystemInfo::detect(Settings{}, 0, 0, demoApp(),
                                 fakeEnv({{"LC_ALL", "es_ES"}, {"LANG", "it_IT"}}))
                  .language,
              "es");
}

TEST(SystemInfo, HugeOrFractionalSettingNumbersKeepTheDetectedValue) {
    Settings s(nlohmann::json::parse(
        R"({"system": {"screenWidth": 1e300, "screenHeight": 800.5}, "dpi": -1e300})"));
    SystemInfo info = SystemInfo::detect(s, 1920, 1080, demoApp(), fakeEnv({}));
    // 1e300 does not fit in an int, so the passed width stays. 800.5 does fit and only loses its
    // fraction.
    EXPECT_EQ(info.screenWidth, 1920);
    EXPECT_EQ(info.screenHeight, 800);
    EXPECT_EQ(info.dpi, 160);
}
