// The shipped files the popups and secondary screens name: every tutorial picture, the
// tutorial names levels start with, the hint pictures, the clips and the bundle classes.
#include "games/gorvix/popups/Level4Hint.h"
#include "games/gorvix/resources/AssetsBundle.h"
#include "games/gorvix/views/HowToPlayView.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

using namespace gorvix;

namespace {

const std::filesystem::path ASSETS = GORVIX_SOURCE_ASSETS;

nlohmann::json readJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    // With exceptions switched off, a missing or malformed file gives a discarded value instead of
    // a throw. That value is neither object nor array, so the check on the tutorial table fails
    // and collect() finds nothing in it.
    return nlohmann::json::parse(in, nullptr, false);
}

/// Every string value of `key` anywhere below `node`.
void collect(const nlohmann::json& node, const std::string& key, std::set<std::string>& out) {
    if (node.is_object()) {
        for (auto it = node.begin(); it != node.end(); ++it) {
            if (it.key() == key && it->is_string())
                out.insert(it->get<std::string>());
            // Descends even after a match, so the same key nested deeper is found too. A string
            // child is neither object nor array, which ends the recursion.
            collect(*it, key, out);
        }
    } else if (node.is_array()) {
        for (const auto& child : node)
            collect(child, key, out);
    }
}

TEST(ShippedScreenAssets, EveryTutorialPictureExistsAndLevelsNameKnownTutorials) {
    auto table = readJson(ASSETS / HowToPlayView::TUTORIALS_FILE);
    ASSERT_TRUE(table.is_object());
    ASSERT_TRUE(table["list"].is_array());
    std::set<std::string> names;
    for (const auto& name : table["list"]) {
        ASSERT_TRUE(name.is_string());
        names.insert(name.get<std::string>());
        // The table is not const, so a listed name without an entry gets a null inserted here and
        // fails the next check.
        const auto& files = table[name.get<std::string>()];
        ASSERT_TRUE(files.is_array() && !files.empty()) << name;
        for (const auto& file : files)
            EXPECT_TRUE(std::filesystem::exists(
                ASSETS / AssetsBundle::packagedPath(HowToPlayView::PICTURE_FOLDER +
                                                    file.get<std::string>())))
                << file;
    }
    std::set<std::string> started;
    collect(readJson(ASSETS / "data/chapters.json"), "onStartData", started);
    // Without this, an unreadable chapter file or a renamed key would leave the set empty, and the
    // loop below would pass having checked nothing.
    EXPECT_FALSE(started.empty());
    for (const auto& name : started)
        EXPECT_TRUE(names.count(name)) << "a level starts with the unknown tutorial " << name;
}

TEST(ShippedScreenAssets, EveryHintedLevelHasItsPicture) {
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15}) {
        // Leaves the picture name for level n in the static hintbackground, which the next
        // statement reads, so it has to run first in each round.
        Level4Hint::levelCheck(n);
        EXPECT_TRUE(std::filesystem::exists(ASSETS /
                                            AssetsBundle::packagedPath(Level4Hint::hintbackground)))
            << Level4Hint::hintbackground;
    }
}

TEST(ShippedScreenAssets, BundleClassesAndClipsOfTheScreensExist) {
    AssetsBundle bundle = AssetsBundle::load(ASSETS);
    EXPECT_EQ(bundle.scaleDifference(), 2);
    for (const char* cls : {"popups_buttons_png", "popups_buttons_xml", "more_games_background"}) {
        auto file = bundle.classFile(cls);
        // The result is dereferenced next, so a class without a file must end the test here.
        ASSERT_TRUE(file) << cls;
        EXPECT_TRUE(std::filesystem::exists(ASSETS / *file)) << *file;
    }
    for (const char* clip : {"GuidedBee", "Trailer"})
        EXPECT_TRUE(std::filesystem::exists(ASSETS / "clips" / (std::string(clip) + ".json")));
}

} // namespace
