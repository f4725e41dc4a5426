/*
 * Checks how a star count becomes a string of three 0s and 1s, and how that string is drawn with a
 * bitmap font. The first test looks at the text alone; the second puts the component in a test bed
 * and reads back the recorded draw commands.
 */
#include "games/gorvix/components/BitmapMilestone.h"
#include "mobile/components/spriteSheet/BitmapFontData.h"
#include "platform/display/Graphics.h"
#include "support/KitTestBed.h"

#include <gtest/gtest.h>

using namespace gorvix;

TEST(BitmapMilestone, EarnedStarsComeFirstAndOddValuesShowNone) {
    struct Case {
        std::int32_t stars;
        const char* text;
    };
    const Case cases[] = {{0, "000"}, {1, "100"}, {2, "110"}, {3, "111"}, {4, "000"}, {-1, "000"}};
    for (const Case& c : cases) {
        BitmapMilestone m;
        m.setValue(c.stars);
        EXPECT_EQ(m.text(), c.text) << c.stars;
    }
}

TEST(BitmapMilestone, DrawsEarnedAndMissingStarGlyphs) {
    kittest::TestBed bed;
    auto m = std::make_unique<BitmapMilestone>();
    // "0" (missing) at x 0 of the picture, "1" (earned) at x 24.
    m->setData(std::make_shared<mobile::BitmapFontData>(
        platform::Texture::create(48, 24),
        kittest::atlasXml({{"0", 0, 0, 24, 24}, {"1", 24, 0, 24, 24}}, "stars-p24.png")));
    // Half the 24 pixel glyph size, so a star takes 12 units: the left edges run 0, 12, 24 and the
    // whole measures 36 by 12.
    m->setStyle("fontSize", 12.0);
    // The text is "110": two glyphs cut from x 24 of the picture, then one from x 0.
    m->setValue(2);
    auto* shown = bed.add(std::move(m));
    std::vector<double> sources, lefts;
    for (const auto& c : shown->graphics().commands())
        if (auto* d = std::get_if<platform::Graphics::DrawBitmapRect>(&c)) {
            sources.push_back(d->src.x);
            lefts.push_back(d->dst.x);
        }
    EXPECT_EQ(sources, (std::vector<double>{24, 24, 0}));
    EXPECT_EQ(lefts, (std::vector<double>{0, 12, 24}));
    EXPECT_EQ(shown->measuredWidth(), 36);
    EXPECT_EQ(shown->measuredHeight(), 12);
}
