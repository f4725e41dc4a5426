/*
 * Checks how picture names become textures, first in the library and then in the Picture
 * component. The library tests write a registry and a PNG into a temporary asset folder, or read
 * the packaged one, and look names up through a TextureCache on that folder. The Picture test uses
 * no library: it gives the UI harness its own resolver and watches when the component asks it.
 */
#include "mobile/lib/PictureLibrary.h"

#include "mobile/lib/Picture.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureCache.h"
#include "support/UiHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using mobile::Picture;
using mobile::PictureLibrary;

namespace {

// An asset folder that lives as long as the object. The test's name is part of the path, so tests
// do not share a folder; two objects in one test would.
struct TempAssets {
    std::filesystem::path root =
        std::filesystem::temp_directory_path() /
        ("gorvix-pictures-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    TempAssets() { std::filesystem::create_directories(root / "data"); }
    ~TempAssets() { std::filesystem::remove_all(root); }
    // The temporary stream is closed at the end of the statement, so the file is complete before a
    // library reads it.
    void registry(const std::string& json) {
        std::ofstream(root / "data" / "pictures.json") << json;
    }
};

TEST(PictureLibrary, FindsPicturesByNameWithTheirDensity) {
    TempAssets assets;
    platform::Texture::create(40, 20, 0xFF00FF00)->savePNG(assets.root / "dot.png");
    assets.registry(R"({"Dot": {"file": "dot.png", "density": 2}, "Plain": {"file": "dot.png"}})");
    platform::TextureCache textures(assets.root);
    PictureLibrary library(textures);
    EXPECT_TRUE(library.contains("Dot"));
    platform::UIContext::Picture dot = library.picture("Dot");
    ASSERT_NE(dot.texture, nullptr);
    // The texture keeps its pixel size; the density is only handed on beside it, and is 1 when the
    // registry gives none.
    EXPECT_EQ(dot.texture->width(), 40);
    EXPECT_EQ(dot.density, 2);
    EXPECT_EQ(library.picture("Plain").density, 1);
    EXPECT_EQ(library.picture("Plain").texture, dot.texture) << "decoded once";
    EXPECT_EQ(library.picture("dot.png").texture, dot.texture) << "other names are paths";
    EXPECT_EQ(library.picture("Missing").texture, nullptr);
}

TEST(PictureLibrary, AMissingOrBrokenRegistryLeavesItEmpty) {
    // The empty string stands for no registry file at all, the second is not JSON, and the third
    // has an entry without a file. None of them may throw.
    for (const char* json : {"", "{not json", R"({"Dot": {"density": 2}})"}) {
        // Made anew in each round, so the registry of the round before is deleted first.
        TempAssets assets;
        if (*json)
            assets.registry(json);
        platform::TextureCache textures(assets.root);
        EXPECT_TRUE(PictureLibrary(textures).entries().empty()) << json;
    }
}

TEST(PictureLibrary, ThePackagedRegistryHoldsTheWidgetPictures) {
    platform::TextureCache textures(GORVIX_SOURCE_ASSETS);
    PictureLibrary library(textures);
    for (const char* name : {"PagerDot_active", "PagerDot_inactive", "ScoreBackground",
                             "ProgressBarBackground", "ProgressBarFill", "ProgressBarBorder"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(library.contains(name));
        EXPECT_NE(library.picture(name).texture, nullptr);
    }
    // The three bar pictures are drawn at their pixel size and stack exactly.
    auto fill = library.picture("ProgressBarFill");
    for (const char* name : {"ProgressBarBackground", "ProgressBarBorder"}) {
        auto p = library.picture(name);
        EXPECT_EQ(p.density, 1);
        EXPECT_EQ(p.texture->width(), fill.texture->width());
        EXPECT_EQ(p.texture->height(), fill.texture->height());
    }
}

TEST(Picture, FindsItsPixelsOnTheStageAtItsNaturalSize) {
    uitest::UiHarness h;
    auto texture = platform::Texture::create(60, 30);
    // Knows a single name and answers with density 2, so the 60 by 30 texture has a natural size
    // of 30 by 15.
    h.ui->setPictureResolver([&](const std::string& name) {
        return platform::UIContext::Picture{name == "Badge" ? texture : nullptr, 2};
    });
    auto made = Picture::pictureClass("Badge").create();
    // Stays valid after the move below, since the stage then owns the same object.
    auto* picture = dynamic_cast<Picture*>(made.get());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->texture(), nullptr) << "nothing off the stage";
    h.stage.addChild(std::move(made));
    EXPECT_EQ(picture->texture(), texture);
    EXPECT_EQ(picture->width(), 30);
    EXPECT_EQ(picture->height(), 15);
    EXPECT_TRUE(picture->smoothing());
    // Coming back to the stage must not divide by the density again, which would give 15.
    auto again = h.stage.removeChild(picture);
    h.stage.addChild(std::move(again));
    EXPECT_EQ(picture->width(), 30) << "found once, not scaled again";
    EXPECT_EQ(Picture::pictureClass("Badge").name, "Badge");
}

} // namespace
