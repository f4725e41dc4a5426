/*
 * Checks that the shared bitmap fonts load from the packaged assets, can be found by name, and
 * fail with a useful message when a description is damaged. The fonts are built on a texture
 * cache, so decoded pictures can be shared between users. DEFAULT_60 is the exception: it has
 * pixels of its own because it is tinted in place, which must not reach the other fonts.
 */
#include "games/gorvix/data/BitmapFonts.h"
#include "mobile/components/spriteSheet/BitmapFontData.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureCache.h"

#include "support/StorageTestDir.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace gorvix;

TEST(BitmapFonts, TheSixSharedFontsLoadFromThePackagedAssets) {
    platform::TextureCache cache(GORVIX_SOURCE_ASSETS);
    BitmapFonts fonts(cache);
    struct Case {
        const char* name;
        std::shared_ptr<mobile::BitmapFontData> font;
        double design;
        const char* glyph;
    };
    const Case cases[] = {
        {"COUNTER_60", fonts.COUNTER_60, 60, "7"}, {"DEFAULT_60", fonts.DEFAULT_60, 60, ":"},
        {"SYMBOLS_60", fonts.SYMBOLS_60, 60, "1"}, {"SYMBOLS_135", fonts.SYMBOLS_135, 135, "0"},
        {"SCORE_60", fonts.SCORE_60, 60, "9"},     {"TITLE_60", fonts.TITLE_60, 60, "A"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.font) << c.name;
        EXPECT_EQ(fonts.fontByName(c.name), c.font) << c.name;
        // The fonts are shared, so no single text may dispose of their data when it is done.
        EXPECT_FALSE(c.font->disposableData()) << c.name;
        EXPECT_TRUE(c.font->bitmapData()) << c.name;
        EXPECT_EQ(mobile::fontDesignSize(*c.font), c.design) << c.name;
        EXPECT_TRUE(c.font->frameByName(c.glyph)) << c.name << " " << c.glyph;
    }
    // The lookup is exact about case and gives null for a name it does not know, without throwing.
    EXPECT_EQ(fonts.fontByName("counter_60"), nullptr); // the text's style upper-cases first
    EXPECT_EQ(fonts.fontByName("NOPE"), nullptr);
}

TEST(BitmapFonts, TheCountdownFontHasPixelsOfItsOwn) {
    platform::TextureCache cache(GORVIX_SOURCE_ASSETS);
    BitmapFonts fonts(cache);
    ASSERT_NE(fonts.COUNTER_60, fonts.DEFAULT_60);
    ASSERT_NE(fonts.COUNTER_60->bitmapData(), fonts.DEFAULT_60->bitmapData());
    auto glyph = fonts.DEFAULT_60->frameByName("0");
    int x = int(glyph->texture.x + glyph->texture.width / 2), y = int(glyph->texture.y + 5);
    // Read from COUNTER_60 before the tint, at a spot taken from DEFAULT_60's glyph "0". If the
    // two shared a picture, the tint would change this pixel too.
    std::uint32_t before = fonts.COUNTER_60->bitmapData()->getPixel(x, y);
    // The countdown's red alert tints its own font in place.
    platform::ColorTransform red;
    // With green and blue multiplied by 0 just the red channel remains, and the change is written
    // into the bitmap itself.
    red.greenMultiplier = 0;
    red.blueMultiplier = 0;
    fonts.DEFAULT_60->bitmapData()->applyColorTransform(red);
    EXPECT_EQ(fonts.COUNTER_60->bitmapData()->getPixel(x, y), before);
    // The other fonts share decoded pictures through the cache.
    EXPECT_EQ(fonts.COUNTER_60->bitmapData(), cache.get("fonts/counter-p60.png"));
}

TEST(BitmapFonts, ADamagedFontDescriptionIsReportedByItsFileName) {
    testsupport::StorageTestDir dir;
    // Works on a copy, so the packaged assets stay whole. A plain copy takes the files directly
    // inside the folder and no subfolders.
    std::filesystem::copy(std::filesystem::path(GORVIX_SOURCE_ASSETS) / "fonts", dir / "fonts");
    const std::filesystem::path damaged = dir / "fonts/symbols-p60.xml";
    std::string xml = testsupport::StorageTestDir::readFile(damaged);
    // Half of the text leaves elements unclosed, so the parser must reject it.
    testsupport::StorageTestDir::writeFile(damaged, xml.substr(0, xml.size() / 2));
    platform::TextureCache cache(dir.path());
    try {
        // The constructor loads the fonts and is expected to throw, which makes the next line
        // reachable only if the damage went unnoticed. The message must contain the full path, so
        // that the bad file can be found among several.
        BitmapFonts fonts(cache);
        ADD_FAILURE() << "a cut font description was read";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find(damaged.string()), std::string::npos) << e.what();
    }
}
