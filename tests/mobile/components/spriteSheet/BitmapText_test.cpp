/*
 * The tests check how a text made of bitmap glyphs finds its font, picks its scale, places its
 * glyphs and measures itself. A font comes in one of three ways: set directly, fetched from a
 * depot by name, or built from sheet and atlas styles. The scale is the fontSize style divided by
 * the font's design size, and the drawn glyph rectangles already include it. Styles and text are
 * set before the text joins the bed, which lays it out, so results can be read right after add();
 * later changes need validate().
 */
#include "mobile/components/spriteSheet/BitmapFontData.h"
#include "mobile/components/spriteSheet/BitmapNumericText.h"
#include "mobile/components/spriteSheet/BitmapText.h"
#include "mobile/components/spriteSheet/IFontDepot.h"
#include "platform/display/Graphics.h"
#include "support/KitTestBed.h"

#include <gtest/gtest.h>

#include <any>
#include <cmath>

using namespace mobile;
using platform::Graphics;
using platform::Rect;

namespace {
/// Glyphs "0" to "9" of w x h, side by side, and whatever else is asked.
std::shared_ptr<BitmapFontData> font(int w, int h, const std::string& imagePath,
                                     std::vector<kittest::Entry> extra = {}) {
    // The ten digits fill 10 w of the picture's 16 w, which leaves six columns and a second row
    // for extra glyphs.
    std::vector<kittest::Entry> glyphs;
    for (int i = 0; i < 10; ++i)
        glyphs.push_back({std::to_string(i), i * w, 0, w, h});
    glyphs.insert(glyphs.end(), extra.begin(), extra.end());
    return std::make_shared<BitmapFontData>(platform::Texture::create(16 * w, 2 * h),
                                            kittest::atlasXml(glyphs, imagePath));
}

// Returns the target rectangles in drawing order, one for each glyph drawn; characters without a
// glyph leave no entry.
std::vector<Rect> glyphBoxes(const BitmapText& t) {
    std::vector<Rect> out;
    for (const auto& c : t.graphics().commands())
        if (auto* d = std::get_if<Graphics::DrawBitmapRect>(&c))
            out.push_back(d->dst);
    return out;
}

BitmapText* text(kittest::TestBed& bed, std::shared_ptr<SpriteSheetData> data,
                 std::optional<double> fontSize, const std::string& s) {
    auto t = std::make_unique<BitmapText>();
    t->setData(std::move(data));
    if (fontSize)
        t->setStyle("fontSize", *fontSize);
    t->setText(s);
    return bed.add(std::move(t));
}

// Knows its fonts by upper-case names only, so a lower-case style value finds one only if the text
// converts it first. Other names give null.
struct Depot : IFontDepot {
    std::shared_ptr<SpriteSheetData> counter = font(10, 20, "c-p20.png");
    std::shared_ptr<SpriteSheetData> title = font(10, 80, "t-p80.png");
    std::shared_ptr<SpriteSheetData> fontByName(const std::string& name) const override {
        return name == "COUNTER_60" ? counter : name == "TITLE_60" ? title : nullptr;
    }
};
} // namespace

TEST(BitmapText, ScalesToTheFontSizeAndMeasuresTheGlyphs) {
    kittest::TestBed bed;
    BitmapText* t = text(bed, font(40, 60, "digits-p60.png"), 30, "123");
    EXPECT_EQ(t->designSize(), 60);
    // 30 / 60 = 0.5, so each 40 x 60 glyph becomes 20 x 30 and three of them are 60 wide.
    EXPECT_EQ(t->scaleX(), 0.5);
    EXPECT_EQ(t->scaleY(), 0.5);
    EXPECT_EQ(t->measuredWidth(), 60);
    EXPECT_EQ(t->measuredHeight(), 30);
    EXPECT_EQ(glyphBoxes(*t),
              (std::vector<Rect>{{0, 0, 20, 30}, {20, 0, 20, 30}, {40, 0, 20, 30}}));
}

TEST(BitmapText, ScaleFallsBackToTheTallestGlyphAndNeverDividesByZero) {
    struct Case {
        const char* what;
        std::shared_ptr<SpriteSheetData> font;
        std::optional<double> fontSize;
        double scale;
    };
    // Without a design size the tallest glyph stands in: 30 / 60 = 0.5 again. In
    // "fonts-pack/digits-p60.png" the first "-p" belongs to "-pack", so no number is found there
    // and the glyph height decides. With no usable font size, or no height to divide by, the scale
    // is 1.
    const Case cases[] = {
        {"no number in imagePath", font(40, 60, "digits.png"), 30, 0.5},
        {"no imagePath marker", font(40, 60, "fonts-pack/digits-p60.png"), 30, 0.5},
        {"no fontSize", font(40, 60, "digits-p60.png"), std::nullopt, 1},
        {"fontSize 0", font(40, 60, "digits-p60.png"), 0, 1},
        {"no design size, no glyph height", font(40, 0, "digits.png"), 30, 1},
        {"no glyphs at all",
         std::make_shared<BitmapFontData>(platform::Texture::create(4, 4), "<TextureAtlas/>"), 30,
         1},
    };
    for (const Case& c : cases) {
        kittest::TestBed bed;
        BitmapText* t = text(bed, c.font, c.fontSize, "12");
        EXPECT_EQ(t->scaleX(), c.scale) << c.what;
        EXPECT_TRUE(std::isfinite(t->measuredWidth()) && std::isfinite(t->measuredHeight()))
            << c.what;
    }
}

TEST(BitmapText, StaircaseSteps) {
    struct Case {
        const char* what;
        double deltaY;
        std::string text;
        std::vector<double> tops;
        double height;
    };
    // Glyphs 24 x 24 at scale 1: with deltaY 6 the box is 24 + 12 high.
    const Case cases[] = {
        {"level", 0, "101", {0, 0, 0}, 24},
        {"down the stairs", 6, "111", {0, 6, 12}, 36},
        {"up the stairs", -6, "110", {12, 6, 0}, 36},
    };
    for (const Case& c : cases) {
        kittest::TestBed bed;
        auto t = std::make_unique<BitmapText>();
        t->setData(font(24, 24, "stars-p24.png"));
        t->setDeltaY(c.deltaY);
        t->setText(c.text);
        BitmapText* shown = bed.add(std::move(t));
        std::vector<double> tops;
        for (const Rect& r : glyphBoxes(*shown))
            tops.push_back(r.y);
        EXPECT_EQ(tops, c.tops) << c.what;
        EXPECT_EQ(shown->measuredHeight(), c.height) << c.what;
        EXPECT_EQ(shown->measuredWidth(), 72) << c.what;
    }
}

TEST(BitmapText, GlyphsStandOnOneBottomLineAndMissingOnesAreSkipped) {
    kittest::TestBed bed;
    // "1" is shorter than the others; "?" has no glyph.
    auto f = std::make_shared<BitmapFontData>(
        platform::Texture::create(64, 64),
        kittest::atlasXml({{"1", 0, 0, 10, 30}, {"2", 10, 0, 20, 40}}, "f-p40.png"));
    BitmapText* t = text(bed, f, std::nullopt, "1?2");
    // "1" starts at 40 - 30 = 10 to share the bottom line of the taller "2". The "?" takes no
    // room, so "2" follows directly at x 10.
    EXPECT_EQ(glyphBoxes(*t), (std::vector<Rect>{{0, 10, 10, 30}, {10, 0, 20, 40}}));
    EXPECT_EQ(t->measuredWidth(), 30);
    // A string passed in is measured without becoming the text: 20 + 20, with nothing for "?".
    // Without an argument the current text is measured.
    EXPECT_EQ(t->textWidth("22?"), 40);
    EXPECT_EQ(t->textWidth(), 30);
}

TEST(BitmapText, GlyphsAreDrawnAgainOnlyWhenTheTextIsMarkedChanged) {
    kittest::TestBed bed;
    BitmapText* t = text(bed, font(40, 60, "d-p60.png"), 60, "12");
    ASSERT_EQ(glyphBoxes(*t).size(), 2u);
    t->setStyle("fontSize", 30.0);
    bed.validate();
    // A new size re-measures but keeps the glyphs until the text is marked changed.
    EXPECT_EQ(t->measuredWidth(), 40);
    EXPECT_EQ(glyphBoxes(*t)[1].x, 40);
    // Whoever changes the size of a shown text must make this call as well; until then the second
    // glyph stays at 40, its place at full scale, although the measured width is already that of
    // the half-size text.
    t->invalidateText();
    bed.validate();
    EXPECT_EQ(glyphBoxes(*t)[1].x, 20);
}

TEST(BitmapText, TakesASharedFontFromTheDepotByItsLowerCaseName) {
    kittest::TestBed bed;
    auto depot = std::make_shared<const Depot>();
    auto t = std::make_unique<BitmapText>();
    // std::any gives a value back only under its exact type, so the pointer is converted to the
    // interface type before it is stored.
    t->setStyle("fontDepot", std::any(std::shared_ptr<const IFontDepot>(depot)));
    t->setStyle("fontName", std::string("counter_60"));
    t->setStyle("fontSize", 40.0);
    t->setText("7");
    BitmapText* shown = bed.add(std::move(t));
    EXPECT_EQ(shown->data(), depot->counter);
    // The counter font has a design size of 20, so 40 / 20 = 2; the title font below has 80, so 40
    // / 80 = 0.5.
    EXPECT_EQ(shown->scaleX(), 2);
    EXPECT_EQ(shown->measuredHeight(), 40);
    // Another name at run time picks the other font and works the scale out again.
    shown->setStyle("fontName", std::string("Title_60"));
    bed.validate();
    EXPECT_EQ(shown->data(), depot->title);
    EXPECT_EQ(shown->scaleX(), 0.5);
    // Changing fonts must not dispose the old one, since the depot still hands it out; the next
    // lines go back to it.
    EXPECT_FALSE(depot->counter->disposed());
    shown->setStyle("fontName", std::string("counter_60"));
    bed.validate();
    // Leaving the stage disposes the text, which clears its drawing but leaves the shared,
    // non-disposable font alone.
    ASSERT_FALSE(shown->graphics().empty());
    auto taken = bed.stage.removeChild(shown);
    EXPECT_FALSE(depot->counter->disposed());
    EXPECT_TRUE(shown->graphics().empty());
}

TEST(BitmapText, MakesAPrivateFontFromTheSheetAndAtlasStyles) {
    kittest::TestBed bed;
    auto t = std::make_unique<BitmapText>();
    t->setStyle("fontSheet", std::any(platform::Texture::create(40, 20)));
    t->setStyle("fontAtlas",
                kittest::atlasXml({{"4", 0, 0, 10, 20}, {"2", 10, 0, 10, 20}}, "ignored-p99.png"));
    t->setText("42");
    BitmapText* shown = bed.add(std::move(t));
    ASSERT_TRUE(shown->data());
    // A font the text made for itself is disposable, unlike one from a depot.
    EXPECT_TRUE(shown->data()->disposableData());
    // The number in this atlas's imagePath is not taken up. With no fontSize style either, the
    // scale is 1 and the two glyphs measure 10 + 10 = 20.
    EXPECT_TRUE(std::isnan(shown->designSize()));
    EXPECT_EQ(glyphBoxes(*shown).size(), 2u);
    EXPECT_EQ(shown->measuredWidth(), 20);

    // A later atlas style goes into the same font and is measured anew.
    auto* before = shown->data().get();
    shown->setStyle("fontAtlas", kittest::atlasXml({{"4", 0, 0, 20, 20}, {"2", 20, 0, 20, 20}}));
    shown->invalidateText();
    bed.validate();
    EXPECT_EQ(shown->data().get(), before);
    // The widest glyph is worked out again from the new atlas: 20 instead of 10, so "42" is now 40
    // wide.
    EXPECT_EQ(shown->maxSymbolWidth(), 20u);
    EXPECT_EQ(shown->measuredWidth(), 40);
}

TEST(BitmapNumericText, TheSameValueTwiceDrawsOnce) {
    kittest::TestBed bed;
    auto t = std::make_unique<BitmapNumericText>();
    t->setData(font(10, 20, "n-p20.png"));
    BitmapNumericText* shown = bed.add(std::move(t));
    int changes = 0;
    shown->addEventListener(BitmapText::TEXT_CHANGE, [&](platform::Event&) { ++changes; });
    shown->setValue(-42);
    shown->setValue(-42);
    // The change event is sent from within setValue(), before any layout pass, and the repeated
    // value sends none.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(shown->text(), "-42");
    // The formatter turns the number into the text to show: 5 becomes "50", hence two glyphs.
    shown->setFormatter([](std::int32_t v) { return std::to_string(v * 10); });
    shown->setValue(5);
    EXPECT_EQ(shown->text(), "50");
    bed.validate();
    EXPECT_EQ(glyphBoxes(*shown).size(), 2u);
}
