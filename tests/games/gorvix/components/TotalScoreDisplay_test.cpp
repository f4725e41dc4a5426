/*
 * Checks a badge that shows a compass picture followed by numbers joined with slashes. setValue()
 * turns the list into text and sends an event if the list differs from the last one; validation
 * then lays out compass and text and stretches the skin's background behind them. The bed combines
 * the packaged textures, needed for the real compass atlas, with a made-up badge size and a test
 * font.
 */
#include "games/gorvix/components/TotalScoreDisplay.h"

#include "games/gorvix/skins/TotalScoreSkin.h"
#include "mobile/components/spriteSheet/BitmapText.h"
#include "mobile/components/spriteSheet/SpriteSheet.h"
#include "platform/display/TextureCache.h"
#include "support/WidgetFonts.h"
#include "support/WidgetTestBed.h"

#include <gtest/gtest.h>

using gorvix::TotalScoreDisplay;

namespace {

TEST(TotalScoreDisplay, JoinsTheValuesWithASlash) {
    struct Case {
        std::vector<std::uint32_t> value;
        const char* text;
    };
    // One value gets no slash and an empty list gives an empty text, so slashes stand strictly
    // between values.
    for (const Case& c : {Case{{12, 45}, "12/45"}, Case{{0, 300}, "0/300"}, Case{{7}, "7"},
                          Case{{}, ""}, Case{{1, 2, 3}, "1/2/3"}})
        EXPECT_EQ(TotalScoreDisplay::textOf(c.value), c.text);
}

// A base class and not a member of Bed: bases are built in the order they are listed, so the cache
// already exists when its address is passed to WidgetTestBed. As a member it would be built after
// that base.
struct PackagedTextures {
    platform::TextureCache textures{GORVIX_SOURCE_ASSETS};
};

struct Bed : PackagedTextures, widgettest::WidgetTestBed {
    std::shared_ptr<widgettest::TestFontDepot> depot =
        std::make_shared<widgettest::TestFontDepot>();
    TotalScoreDisplay* display = nullptr;
    Bed() : widgettest::WidgetTestBed(&textures) {
        sizes["ScoreBackground"] = {120, 40};
        depot->fonts["COUNTER_60"] = widgettest::testFont();
        auto d = std::make_unique<TotalScoreDisplay>();
        // The depot is set as a style before the display joins the bed, with COUNTER_60 already in
        // it, so the font can be found when the text is first laid out.
        d->setStyle("fontDepot", widgettest::TestFontDepot::style(depot));
        display = add(std::move(d));
    }
};

TEST(TotalScoreDisplay, ShowsTheCompassThenTheTextInARowOnItsBadge) {
    Bed b;
    b.display->setValue({12, 45});
    b.validate();
    EXPECT_EQ(b.display->bitmapText()->text(), "12/45");
    auto* skin = dynamic_cast<gorvix::TotalScoreSkin*>(b.display->skin());
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->currentState(), "normal");
    mobile::SpriteSheet* compass = b.display->compass();
    ASSERT_NE(compass->data(), nullptr) << "the compass atlas is packaged";
    EXPECT_EQ(compass->frame(), "compass");
    EXPECT_EQ(compass->scaleX(), TotalScoreDisplay::COMPASS_SCALE);
    EXPECT_EQ(compass->x(), TotalScoreDisplay::PADDING);
    EXPECT_NEAR(b.display->bitmapText()->x(),
                TotalScoreDisplay::PADDING + compass->width() + TotalScoreDisplay::DEFAULT_GAP, 0.5)
        << "placed on whole units";
    EXPECT_EQ(b.display->bitmapText()->getStyleNumber("fontSize", 0), 22);
    // From left to right: padding, compass, gap, text, padding. Compass and text widths are read
    // from the live parts, so the sum holds for another atlas or font; the tolerance of half a
    // unit allows for rounding to whole units.
    EXPECT_NEAR(b.display->width(),
                2 * TotalScoreDisplay::PADDING + compass->width() + TotalScoreDisplay::DEFAULT_GAP +
                    b.display->bitmapText()->width(),
                0.5);
    EXPECT_EQ(skin->background()->width(), b.display->width()) << "the badge is stretched";
}

TEST(TotalScoreDisplay, AnnouncesOnlyANewValue) {
    Bed b;
    int changes = 0;
    b.display->addEventListener(TotalScoreDisplay::VALUE_CHANGE,
                                [&](platform::Event&) { ++changes; });
    b.display->setValue({0, 300});
    // An equal list in a new vector: the contents are compared, so no event is sent. The first and
    // third calls make the two counted changes.
    b.display->setValue({0, 300});
    b.display->setValue({1, 300});
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(b.display->bitmapText()->text(), "1/300");
}

TEST(TotalScoreSkin, StartsDisabledAndLooksTheSameInBothStates) {
    gorvix::TotalScoreSkin skin;
    EXPECT_TRUE(skin.hasState("normal"));
    EXPECT_TRUE(skin.hasState("disabled"));
    Bed b;
    b.display->setEnabled(false);
    b.validate();
    EXPECT_EQ(b.display->skin()->currentState(), "disabled");
    // The disabled state is not dimmed, so the score reads the same in both states.
    EXPECT_EQ(b.display->skin()->alpha(), 1);
}

} // namespace
