/*
 * Drags and throws a row of boxes in a scroller and checks that its position stays between 0 and
 * the content width less the viewport width. With overhsoot enabled a drag may pass the end; with
 * it off, both drags and throws stop there. The last test covers the plain skin, which draws only
 * during a highlight capture.
 */
#include "mobile/components/Scroller.h"

#include "mobile/components/skins/ScrollerPlainSkin.h"
#include "support/UiHarness.h"

#include <gtest/gtest.h>

using mobile::Scroller;

namespace {

// A fixed 100 x 100, so a row's width is simply 100 times the number of boxes.
class Box : public platform::UIComponent {
public:
    Box() { setSize(100, 100); }
};

struct Bed : uitest::UiHarness {
    // Builds a scroller that is 100 high, over a row of boxes. The gap is set to 0 to keep the
    // widths exact, and overhsoot is switched off, as it is on by default. The frame at the end
    // lays everything out, so that the scroll range is known before the first touch.
    Scroller* make(int boxes, double width) {
        auto* s = stage.addChild(std::make_unique<Scroller>());
        s->setSize(width, 100);
        auto* strip = s->setViewport(std::make_unique<platform::HGroup>());
        strip->horizontalLayout().gap = 0;
        for (int i = 0; i < boxes; ++i)
            strip->addElement(std::make_unique<Box>());
        s->setOverhsootEnabled(false);
        frame();
        return s;
    }
    // Leaves the finger down, so a test can look at the position during the drag; the caller must
    // end the touch. The move is made in two steps through the halfway point.
    void drag(double from, double to) {
        stage.touchBegin(0, from, 50);
        stage.touchMove(0, (from + to) / 2, 50);
        stage.touchMove(0, to, 50);
    }
};

// The upper limit is content less viewport, and it is negative when the content is the smaller
// one. The lower limit of 0 then wins: with an upper of -100, both 50 and -50 give 0.
TEST(Scroller, ClampsToTheContentLessTheViewport) {
    struct Case {
        double position, upper, expected;
    };
    for (const Case& c : {Case{-5, 300, 0}, Case{0, 300, 0}, Case{120, 300, 120},
                          Case{375, 300, 300}, Case{50, -100, 0}, Case{-50, -100, 0}})
        EXPECT_EQ(Scroller::clampPosition(c.position, c.upper), c.expected) << c.position;
}

TEST(Scroller, OverhsootIsOnUnlessSwitchedOff) {
    EXPECT_TRUE(Scroller().overhsootEnabled());
}

// Three boxes are 300 wide in a viewport of 400, so there is nowhere to scroll. Each pass drags
// one way, to 20 or to 390, and the 40 frames after the release give a throw time to show itself.
TEST(Scroller, ASmallContentStaysAtZeroWhateverTheDragOrThrow) {
    Bed b;
    Scroller* s = b.make(3, 400);
    for (double to : {20.0, 390.0}) {
        b.drag(200, to);
        EXPECT_EQ(s->horizontalScrollPosition(), 0);
        b.stage.touchEnd(0, to, 50);
        b.frames(40);
        EXPECT_EQ(s->horizontalScrollPosition(), 0);
    }
}

// Five boxes in a viewport of 200 leave a range of 500 - 200 = 300. The first drag pulls right
// from position 0, and the second pulls 490 to the left, more than the whole range, so each one
// meets an end.
TEST(Scroller, DragStepsStopAtTheEnds) {
    Bed b;
    Scroller* s = b.make(5, 200);
    b.drag(100, 150);
    EXPECT_EQ(s->horizontalScrollPosition(), 0) << "not held back past the start: stopped";
    b.stage.touchEnd(0, 150, 50);
    b.frames(40);
    b.drag(190, -300);
    EXPECT_EQ(s->horizontalScrollPosition(), 300);
    b.stage.touchEnd(0, -300, 50);
    b.frames(40);
    EXPECT_EQ(s->horizontalScrollPosition(), 300);
}

TEST(Scroller, AThrowFromPastTheEndIsClampedAndRestarted) {
    Bed b;
    Scroller* s = b.make(5, 200);
    s->setOverhsootEnabled(true);
    b.drag(190, -300);
    EXPECT_GT(s->horizontalScrollPosition(), 300) << "held back past the end while allowed";
    // Switched off between the drag and the release, so the throw begins at a position that is no
    // longer allowed. Every horizontal key frame must then hold 300, and a single frame brings the
    // content back.
    s->setOverhsootEnabled(false);
    b.stage.touchEnd(0, -300, 50);
    for (const auto& f : s->throwAnimation().horizontal)
        EXPECT_EQ(f.value, 300);
    b.frame();
    EXPECT_EQ(s->horizontalScrollPosition(), 300);
}

// The bounds must match the actual size of 80 x 40, and the fill must be opaque black. Ending the
// capture has to clear the drawing, or the skin would stay visible.
TEST(Scroller, ThePlainSkinFillsBlackOnlyDuringAHighlightCapture) {
    mobile::ScrollerPlainSkin skin;
    skin.setActualSize(80, 40);
    skin.beginHighlightCapture();
    ASSERT_FALSE(skin.graphics().empty());
    EXPECT_EQ(skin.graphics().bounds(), (platform::Rect{0, 0, 80, 40}));
    auto& fill = std::get<platform::Graphics::SolidFill>(skin.graphics().commands()[0]);
    EXPECT_EQ(fill.color, 0x000000u);
    EXPECT_EQ(fill.alpha, 1);
    skin.endHighlightCapture();
    EXPECT_TRUE(skin.graphics().empty());
}

} // namespace
