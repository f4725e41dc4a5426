/*
 * Checks how the pager turns a page count and a value into a row of dots, one of them marked, with
 * the page number centred over it. Tests set properties, call validate() to commit them, then read
 * the dots' images and the positions. Change events are the exception and are seen without
 * validating. Positions are worked out from dots of 36 x 36, so changing that size changes most
 * expected numbers.
 */
#include "mobile/components/Pager.h"

#include "mobile/components/skins/BackgroundSkin.h"
#include "mobile/components/spriteSheet/BitmapText.h"
#include "mobile/lib/Picture.h"
#include "platform/ui/SkinnableComponent.h"
#include "support/WidgetFonts.h"
#include "support/WidgetTestBed.h"

#include <gtest/gtest.h>

using mobile::Pager;

namespace {

// Gives both dot images the same size, so marking another dot never moves the row, and supplies
// the font for the number.
struct Bed : widgettest::WidgetTestBed {
    Pager* pager = nullptr;
    std::shared_ptr<widgettest::TestFontDepot> depot =
        std::make_shared<widgettest::TestFontDepot>();
    Bed() {
        sizes[Pager::DOT_ACTIVE] = {36, 36};
        sizes[Pager::DOT_INACTIVE] = {36, 36};
        depot->fonts["COUNTER_60"] = widgettest::testFont();
        auto p = std::make_unique<Pager>();
        p->setStyle("fontDepot", widgettest::TestFontDepot::style(depot));
        pager = add(std::move(p));
    }
    // Tells a marked dot from the others by the image its style names, which checks what the dot
    // shows independently of markedIndex().
    std::string image(int i) {
        return platform::styleClass(pager->dot(i)->getStyle("skinImage")).name;
    }
    // Returns the index of the marked dot, or -1 if none is marked. It looks at every dot and does
    // not stop at the first hit, so a mark left behind on an old dot fails the test.
    int active() {
        int found = -1;
        for (int i = 0; i < pager->numDots(); ++i)
            if (image(i) == Pager::DOT_ACTIVE) {
                EXPECT_EQ(found, -1) << "one marked dot";
                found = i;
            }
        return found;
    }
    std::string number() { return pager->number()->text(); }
    // An offset from the middle of the row, not a left edge: 0 is the centre and negative values
    // lie to the left. It has a value only once the number has been placed.
    double numberCentre() { return *pager->number()->horizontalCenter; }
};

TEST(Pager, NoPagesShowNoDotAndNoNumber) {
    Bed b;
    EXPECT_EQ(b.pager->numDots(), 0);
    EXPECT_EQ(b.pager->markedIndex(), -1);
    EXPECT_EQ(b.number(), "");
}

// Values outside the pages go to the nearest end: with 5 pages, -3 marks dot 0 and 9 marks dot 4.
// The number shown is the index plus one, so dot 4 reads "5".
TEST(Pager, MarksTheDotOfTheValueClampedToThePages) {
    Bed b;
    b.pager->setNumPages(5);
    struct Case {
        int value, dot;
        const char* number;
    };
    for (const Case& c :
         {Case{0, 0, "1"}, Case{-3, 0, "1"}, Case{2, 2, "3"}, Case{9, 4, "5"}, Case{4, 4, "5"}}) {
        b.pager->setValue(c.value);
        b.validate();
        SCOPED_TRACE(c.value);
        EXPECT_EQ(b.active(), c.dot);
        EXPECT_EQ(b.pager->markedIndex(), c.dot);
        EXPECT_EQ(b.number(), c.number);
    }
    EXPECT_EQ(b.pager->numDots(), 5);
}

// Both 9 and 12 clamp to dot 4, so the second value must not set the text again. The listener is
// added after the first validate(), which keeps the first text out of the count.
TEST(Pager, AChangeThatKeepsTheSameDotChangesNothing) {
    Bed b;
    b.pager->setNumPages(5);
    b.pager->setValue(9);
    b.validate();
    int texts = 0;
    b.pager->number()->addEventListener(mobile::BitmapText::TEXT_CHANGE,
                                        [&](platform::Event&) { ++texts; });
    b.pager->setValue(12);
    b.validate();
    EXPECT_EQ(texts, 0);
    EXPECT_EQ(b.active(), 4);
}

TEST(Pager, PlacesDotsByScaleAndGapAndCentresTheNumberOverItsDot) {
    Bed b;
    b.pager->setNumPages(5);
    b.pager->setValue(3);
    b.validate();
    EXPECT_EQ(b.pager->dot(1)->x(), 36);
    EXPECT_EQ(b.pager->contentGroup()->width(), 180);
    // Dot 3 starts at 3 * 36 = 108 and its middle is 18 further, at 126. Less half the row of 180,
    // that is 36 to the right of the centre.
    EXPECT_EQ(b.numberCentre(), 108 + 18 - 90);
    EXPECT_EQ(b.pager->measuredWidth(), 180) << "layouts see the row of dots";
    EXPECT_EQ(b.pager->measuredHeight(), 36);

    // Scale is applied to the dots and the gap, not to the pager as a display object. Dots become
    // 72 wide and the gap 4 * 2 = 8, so each dot starts 80 after the last and the row is 4 * 80 +
    // 72 = 392 wide.
    b.pager->setScaleX(2);
    b.pager->setScaleY(2);
    b.pager->setGap(4);
    b.validate();
    EXPECT_EQ(b.pager->dotWidth(), 72u);
    EXPECT_EQ(b.pager->dotHeight(), 72u);
    EXPECT_EQ(b.pager->layoutGap(), 8);
    EXPECT_EQ(b.pager->numberFontSize(), 44);
    EXPECT_EQ(b.pager->number()->getStyleNumber("fontSize", 0), 44);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(b.pager->dot(i)->x(), i * 80) << i;
        EXPECT_EQ(b.pager->dot(i)->width(), 72);
        EXPECT_EQ(b.pager->dot(i)->height(), 72);
    }
    EXPECT_EQ(b.pager->contentGroup()->width(), 4 * 80 + 72);
    EXPECT_EQ(b.pager->contentGroup()->height(), 72);
    // The base class is named because Pager has its own scaleX(), which returns the 2 that was
    // set.
    EXPECT_EQ(b.pager->DisplayObject::scaleX(), 1) << "the pager itself is not scaled";
    // The same dot stays marked, and the number follows it to its new place.
    EXPECT_EQ(b.active(), 3);
    // Dot 3 now starts at 240 with its middle at 276; half the row is 196, which leaves 80.
    EXPECT_EQ(b.numberCentre(), 240 + 36 - 196);

    // A difference of 0.0005 is too small to count as a new scale: the old 2 is kept and the dots
    // stay where they were.
    b.pager->setScaleX(2.0005);
    b.validate();
    EXPECT_EQ(b.pager->scaleX(), 2);
    EXPECT_EQ(b.pager->dot(1)->x(), 80);
}

// The marked dot stays the same and only the row grows, from 3 * 36 = 108 to 108 + 2 * 10 = 128.
// The offset must still be worked out again, from 18 - 54 = -36 to 18 - 64 = -46, or the number
// would drift off its dot.
TEST(Pager, TheNumberFollowsItsDotAfterAGapChange) {
    Bed b;
    b.pager->setNumPages(3);
    b.pager->setValue(0);
    b.validate();
    EXPECT_EQ(b.numberCentre(), 18 - 54);
    b.pager->setGap(10);
    b.validate();
    EXPECT_EQ(b.numberCentre(), 18 - 64) << "content 128 wide now";
    EXPECT_EQ(b.pager->number()->x() + b.pager->number()->width() / 2, 18)
        << "the number stands over the first dot";
}

// Adding a page must keep the existing dot objects and create only the missing one. Old and new
// dots alike sit below the content group in the pager's child order.
TEST(Pager, DotsWearTheBackgroundSkinAndAreReused) {
    Bed b;
    b.pager->setNumPages(3);
    b.validate();
    platform::SkinnableComponent* first = b.pager->dot(0);
    EXPECT_NE(dynamic_cast<mobile::BackgroundSkin*>(first->skin()), nullptr);
    EXPECT_LT(b.pager->getChildIndex(first), b.pager->getChildIndex(b.pager->contentGroup()));
    b.pager->setNumPages(4);
    b.validate();
    EXPECT_EQ(b.pager->dot(0), first);
    EXPECT_LT(b.pager->getChildIndex(b.pager->dot(3)),
              b.pager->getChildIndex(b.pager->contentGroup()));
}

TEST(Pager, SendsItsChangeEventsOnlyForNewValues) {
    Bed b;
    std::vector<std::string> seen;
    // The type is captured by value because the loop variable is gone by the time the listener
    // runs.
    for (const char* type : {Pager::NUM_PAGES_CHANGE, Pager::VALUE_CHANGE, Pager::GAP_CHANGE})
        b.pager->addEventListener(type, [&, type](platform::Event&) { seen.push_back(type); });
    b.pager->setNumPages(2);
    b.pager->setNumPages(2);
    b.pager->setValue(1);
    b.pager->setValue(1);
    b.pager->setGap(3);
    b.pager->setGap(3);
    EXPECT_EQ(seen, (std::vector<std::string>{Pager::NUM_PAGES_CHANGE, Pager::VALUE_CHANGE,
                                              Pager::GAP_CHANGE}));
}

// The value of 1 is still set when the pages go, so the mark and the number must follow the page
// count and not the value alone.
TEST(Pager, DroppingToNoPagesUnmarksTheDot) {
    Bed b;
    b.pager->setNumPages(3);
    b.pager->setValue(1);
    b.validate();
    b.pager->setNumPages(0);
    b.validate();
    EXPECT_EQ(b.pager->markedIndex(), -1);
    EXPECT_EQ(b.active(), -1);
    EXPECT_EQ(b.number(), "");
}

} // namespace
