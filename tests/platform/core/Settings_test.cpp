/*
 * Checks how Settings lays a user file over a defaults file and answers lookups by dotted key, and
 * that SeededRandom repeats its draws for a given seed. The file tests write small JSON files into
 * a folder under the system's temporary directory, load them and delete the folder. Unusable files
 * and values of the wrong type or range have to leave the defaults standing.
 */
#include "platform/core/Random.h"
#include "platform/core/Settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using platform::Settings;

TEST(Settings, UserFileOverlaysDefaultsAndBadFilesAreIgnored) {
    auto dir = std::filesystem::temp_directory_path() / "gorvix_settings_test";
    std::filesystem::create_directories(dir);
    // The stream is a temporary that ends with the statement, so the text is flushed and closed
    // before load reads it.
    std::ofstream(dir / "defaults.json")
        << R"({"window": {"width": 960, "height": 576}, "flavour": "android", "dpi": 160})";
    std::ofstream(dir / "user.json") << R"({"window": {"width": 1280}, "flavour": 7})";
    std::ofstream(dir / "broken.json") << R"({"window": )";

    auto s = Settings::load(dir / "defaults.json", dir / "user.json");
    EXPECT_EQ(s.getInt("window.width"), 1280);
    EXPECT_EQ(s.getInt("window.height"), 576) << "objects merge key by key";
    // The user's 7 does replace "android" in the merge, so the lookup finds a number and gives the
    // caller's fallback, not the text from the defaults.
    EXPECT_EQ(s.getString("flavour", "fallback"), "fallback") << "a number is not a string";
    EXPECT_EQ(s.getInt("missing.key", -3), -3);

    auto b = Settings::load(dir / "defaults.json", dir / "broken.json");
    EXPECT_EQ(b.getInt("window.width"), 960);
    // With neither file present, load still gives a usable, empty object.
    auto none = Settings::load(dir / "nope.json", dir / "nope2.json");
    EXPECT_FALSE(none.has("window"));
    std::filesystem::remove_all(dir);
}

TEST(Settings, DamagedUserFilesLeaveTheDefaults) {
    auto dir = std::filesystem::temp_directory_path() / "gorvix_settings_damaged";
    // Clears what an interrupted earlier run may have left behind.
    std::filesystem::remove_all(dir);
    // A directory with a file's name: the path exists but there is no text to read from it.
    std::filesystem::create_directories(dir / "folder.json");
    std::ofstream(dir / "defaults.json") << R"({"window": {"width": 960}, "flavour": "android"})";
    // Brackets are balanced, so it is the depth that gets this file refused, not its syntax.
    std::string deep = R"({"window": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
    std::ofstream(dir / "deep.json") << deep;
    for (const char* file : {"deep.json", "folder.json"}) {
        auto s = Settings::load(dir / "defaults.json", dir / file);
        EXPECT_EQ(s.getInt("window.width"), 960) << file;
        EXPECT_EQ(s.getString("flavour"), "android") << file;
    }
    std::filesystem::remove_all(dir);
}

TEST(Settings, NumbersOutsideTheirRangeKeepTheDefault) {
    Settings s(nlohmann::json::parse(R"({"n": {"huge": 1e300, "tiny": -1e300, "big": 65535,
        "fine": 1280, "fraction": 1280.75, "text": "1280", "low": 0, "edge": 16384}})"));
    struct Case {
        const char* key;
        int expected;
    };
    // Out of range means the default and not the nearest bound: 65535 gives 7, not 16384. The
    // bounds themselves count as inside, and a fraction is cut, so 1280.75 gives 1280.
    for (Case c : {Case{"n.huge", 7}, Case{"n.tiny", 7}, Case{"n.big", 7}, Case{"n.fine", 1280},
                   Case{"n.fraction", 1280}, Case{"n.text", 7}, Case{"n.low", 7},
                   Case{"n.edge", 16384}, Case{"n.missing", 7}})
        EXPECT_EQ(s.getInt(c.key, 7, 1, 16384), c.expected) << c.key;
    // Converting 1e300 to int is undefined in C++, so the range has to be checked on the number
    // before the cast.
    EXPECT_EQ(s.getInt("n.huge", 7), 7) << "without a range, the int's own range applies";
    EXPECT_EQ(s.getInt("n.tiny", 7), 7);
    EXPECT_EQ(s.getInt("n.big", 7), 65535);
}

TEST(SeededRandom, SameSeedSameDrawsAndBoundsHold) {
    // Both generators must make the same calls in the same order, real then integer, or their
    // sequences would drift apart.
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
    // No integer lies in a range of zero or negative size, so the answer is 0.
    EXPECT_EQ(a.nextInt(0), 0);
    EXPECT_EQ(a.nextInt(-5), 0);
}
