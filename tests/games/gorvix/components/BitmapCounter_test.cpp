/*
 * Checks a counter that writes its value as bitmap text and turns red when the value falls to a
 * threshold. The red is painted into the font's atlas, which other texts may share, so the tests
 * read one atlas pixel for the colour and the bitmap's version for the number of updates. A new
 * value or threshold shows after a redraw, which is why the bed validates after each value.
 */
#include "games/gorvix/components/BitmapCounter.h"

#include "mobile/components/spriteSheet/BitmapText.h"
#include "support/WidgetFonts.h"
#include "support/WidgetTestBed.h"

#include <gtest/gtest.h>

using gorvix::BitmapCounter;

namespace {

// Keeps the alpha and red bytes of the glyph colour and clears green and blue.
constexpr std::uint32_t RED = widgettest::GLYPH_COLOUR & 0xFFFF0000;

struct Bed : widgettest::WidgetTestBed {
    std::shared_ptr<mobile::BitmapFontData> font = widgettest::testFont();
    BitmapCounter* counter = nullptr;
    Bed() {
        auto c = std::make_unique<BitmapCounter>();
        c->setStyle("fontSize", 10.0);
        c->setData(font);
        counter = add(std::move(c));
    }
    // This point lies on a glyph, so it shows the tint; a pixel of the empty background would not.
    std::uint32_t atlasPixel() { return font->bitmapData()->getPixel(3, 5); }
    void show(int value) {
        counter->setValue(value);
        validate();
    }
};

TEST(BitmapCounter, WritesAColonBeforeTheValue) {
    Bed b;
    for (int v : {7, 0, -4, 120}) {
        b.show(v);
        EXPECT_EQ(b.counter->text(), ":" + std::to_string(v));
    }
}

TEST(BitmapCounter, TurnsTheAtlasRedAtOrUnderTheThresholdUntilTheValueRises) {
    Bed b;
    b.counter->setAlertUnder(10);
    struct Step {
        int value;
        bool red;
    };
    // One counter takes the values in turn. With the threshold at 10, 11 is plain and 10 is
    // already red, 15 restores the atlas, and 3 tints it again.
    const Step steps[] = {{12, false}, {11, false}, {10, true},  {9, true}, {1, true},
                          {0, true},   {-2, true},  {15, false}, {3, true}};
    for (const Step& s : steps) {
        b.show(s.value);
        SCOPED_TRACE(s.value);
        EXPECT_EQ(b.counter->alert(), s.red);
        EXPECT_EQ(b.atlasPixel(), s.red ? RED : widgettest::GLYPH_COLOUR);
    }
}

// A threshold of 0 or below switches the alert off, so counting down to 0 stays plain although 0
// is not above it.
TEST(BitmapCounter, NeverTurnsRedWithoutAThresholdOrFromZero) {
    for (int threshold : {0, -5}) {
        Bed b;
        b.counter->setAlertUnder(threshold);
        for (int v : {5, 1, 0})
            b.show(v);
        EXPECT_FALSE(b.counter->alert());
        EXPECT_EQ(b.atlasPixel(), widgettest::GLYPH_COLOUR);
    }
    Bed b;
    b.counter->setAlertUnder(10);
    // Starting at 0 gives no alert, whereas the test above reaches 0 from 1 and is red there.
    b.show(0);
    b.show(-1);
    EXPECT_FALSE(b.counter->alert()) << "a counter starting at 0 or below stays plain";
}

TEST(BitmapCounter, TheThresholdIsReadAtTheNextRedraw) {
    Bed b;
    b.show(5);
    b.counter->setAlertUnder(10);
    // Setting the threshold alone leaves the atlas as it was; the text has to be invalidated and
    // validated before 5 is compared with 10.
    EXPECT_EQ(b.atlasPixel(), widgettest::GLYPH_COLOUR);
    b.counter->invalidateText();
    b.validate();
    EXPECT_EQ(b.atlasPixel(), RED);
    b.counter->setAlertUnder(0);
    b.counter->invalidateText();
    b.validate();
    EXPECT_FALSE(b.counter->alert());
    EXPECT_EQ(b.atlasPixel(), widgettest::GLYPH_COLOUR);
}

TEST(BitmapCounter, ResetRestoresTheAtlasAndARedrawTintsItAgain) {
    Bed b;
    b.counter->setAlertUnder(10);
    b.show(4);
    std::uint64_t tinted = b.font->bitmapData()->version();
    b.counter->resetBitmapData();
    EXPECT_FALSE(b.counter->alert());
    EXPECT_EQ(b.atlasPixel(), widgettest::GLYPH_COLOUR);
    // The restoring of the atlas counts as a single change of the bitmap, not one for each glyph
    // or pixel.
    EXPECT_EQ(b.font->bitmapData()->version(), tinted + 1) << "one update";
    b.counter->invalidateText();
    b.validate();
    EXPECT_EQ(b.atlasPixel(), RED);
}

TEST(BitmapCounter, ResetWithoutAnAlertChangesNothing) {
    Bed b;
    b.counter->setAlertUnder(10);
    b.show(30);
    std::uint64_t before = b.font->bitmapData()->version();
    b.counter->resetBitmapData();
    // Without a tint there is nothing to restore, so the shared bitmap must not be marked as
    // changed.
    EXPECT_EQ(b.font->bitmapData()->version(), before);
}

TEST(BitmapCounter, TheRedStopsNeitherTickNorOtherTextsOfTheAtlas) {
    Bed b;
    b.counter->setAlertUnder(10);
    b.show(9);
    std::uint64_t tinted = b.font->bitmapData()->version();
    // The values from 8 down to 1 all stay under the threshold, so the atlas is tinted once and
    // not at each tick.
    for (int v = 8; v > 0; --v)
        b.show(v);
    EXPECT_EQ(b.font->bitmapData()->version(), tinted) << "nothing per tick";
}

TEST(BitmapCounter, AGoneCounterLeavesTheSharedFontPlain) {
    Bed b;
    b.counter->setAlertUnder(10);
    b.show(3);
    ASSERT_EQ(b.atlasPixel(), RED);
    // The font is also held by the bed, so its atlas outlives the counter and would stay red for
    // other texts if leaving the stage did not restore it.
    b.stage.removeChild(b.counter);
    EXPECT_EQ(b.atlasPixel(), widgettest::GLYPH_COLOUR);
}

TEST(BitmapCounter, SendsItsThresholdChangeOnce) {
    Bed b;
    int changes = 0;
    b.counter->addEventListener(BitmapCounter::ALERT_UNDER_CHANGE,
                                [&](platform::Event&) { ++changes; });
    b.counter->setAlertUnder(10);
    // Setting the same value again is no change and sends no event.
    b.counter->setAlertUnder(10);
    EXPECT_EQ(changes, 1);
}

} // namespace
