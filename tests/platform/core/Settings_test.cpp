#include "platform/core/Random.h"
#include "platform/core/Settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using platform::Settings;

TEST(Settings, UserFileOverlaysDefaultsAndBadFilesAreIgnored) {
    auto dir = std::filesystem::temp_directory_path() / "gorvix_settings_test";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "defaults.json")
        << R"({"window": {"width": 960, "height": 576}, "flavour": "android", "dpi": 160})";
    std::ofstream(dir / "user.json") << R"({"window": {"width": 1280}, "flavour": 7})";
    std::ofstream(dir / "broken.json") << R"({"window": )";

    auto s = Settings::load(dir / "defaults.json", dir / "user.json");
    EXPECT_EQ(s.getInt("window.width"), 1280);
    EXPECT_EQ(s.getInt("window.height"), 576) << "objects merge key by key";
    EXPECT_EQ(s.getString("flavour", "fallback"), "fallback") << "a number is not a string";
    EXPECT_EQ(s.getInt("missing.key", -3), -3);

    auto b = Settings::load(dir / "defaults.json", dir / "broken.json");
    EXPECT_EQ(b.getInt("window.width"), 960);
    auto none = Settings::load(dir / "nope.json", dir / "nope2.json");
    EXPECT_FALSE(none.has("window"));
    std::filesystem::remove_all(dir);
}

TEST(SeededRandom, SameSeedSameDrawsAndBoundsHold) {
    platform::SeededRandom a(42), b(42);
    for (int i = 0; i < 1000; ++i) {
        double ra = a.nextReal();
        EXPECT_EQ(ra, b.nextReal());
        EXPECT_GE(ra, 0.0);
        EXPECT_LT(ra, 1.0);
        int n = a.nextInt(7);
        EXPECT_EQ(n, b.nextInt(7));
        EXPECT_GE(n, 0);
        EXPECT_LT(n, 7);
    }
    EXPECT_EQ(a.nextInt(0), 0);
    EXPECT_EQ(a.nextInt(-5), 0);
}
