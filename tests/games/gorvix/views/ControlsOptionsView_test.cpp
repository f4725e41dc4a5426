/*
 * Exercises the screen where a control layout is chosen: paging by arrows or swipe, saving, and
 * the dog whose tail sways with a timed offset. Stored controllers count from 1 and pages from 0,
 * so the tests convert between them throughout. The view takes its starting page from the game
 * data, which is why the controller is set before the view is pushed. The save button is grey
 * while the shown page equals the stored one, and coloured otherwise. Page choice and tail
 * placement are static functions and are first checked without a view.
 */
#include "support/ViewsTestBed.h"

#include "games/gorvix/data/GameData.h"
#include "games/gorvix/views/ControlsOptionsView.h"
#include "mobile/components/Pager.h"
#include "mobile/components/spriteSheet/AnimatedSpriteSheet.h"
#include "platform/display/Matrix.h"
#include "platform/display/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Scroller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace gorvix;

namespace {

TEST(ControlsSelectedPage, TheWidestVisiblePartWinsTheEarlierOnATie) {
    struct Case {
        std::vector<double> widths;
        unsigned page;
    };
    // A later page must be strictly wider to win, so 250 against 250 stays on page 1. With nothing
    // visible, or no pages at all, the answer is 0.
    for (const Case& c : std::vector<Case>{{{0, 300, 200, 0}, 1},
                                           {{0, 250, 250, 0}, 1},
                                           {{0, 0, 0, 800}, 3},
                                           {{0, 0, 0, 0}, 0},
                                           {{}, 0}})
        EXPECT_EQ(ControlsOptionsView::selectedPage(c.widths), c.page);
}

TEST(ControlsTailPlacement, TheTailTurnsAboutItsRootOnTheDogsRump) {
    struct Case {
        double bodyX, bodyY, scale, offset, degrees;
    };
    // A full swing turns the tail by TAIL_SCALE radians, about 17.19 degrees.
    for (const Case& c : std::vector<Case>{{0, 0, 1, 0, 0},
                                           {325, 60, 0.5, 0, 0},
                                           {325, 68, 0.5, 1, 17.188733853924695},
                                           {390, 50, 0.6, -1, -17.188733853924695},
                                           {100, 40, 0.5, 0.5, 8.5943669269623474}}) {
        auto tail = ControlsOptionsView::tailPlacement(c.bodyX, c.bodyY, c.scale, c.offset);
        EXPECT_NEAR(tail.rotation, c.degrees, 1e-9);
        platform::Point root{ControlsOptionsView::TAIL_ROOT_X * c.scale,
                             ControlsOptionsView::TAIL_ROOT_Y * c.scale};
        // A rotation turns the picture about its own corner, so x and y have to shift to make up
        // for it. Sending the root through the placement must land it where the untilted body has
        // it, otherwise the tail would slide off the dog as it swings.
        platform::Point placed =
            platform::Matrix::compose(tail.x, tail.y, 1, 1, tail.rotation).transformPoint(root);
        EXPECT_NEAR(placed.x, c.bodyX + root.x, 1e-9) << "offset " << c.offset;
        EXPECT_NEAR(placed.y, c.bodyY + root.y, 1e-9) << "offset " << c.offset;
        if (c.offset == 0) {
            EXPECT_DOUBLE_EQ(tail.x, c.bodyX) << "unturned, the frames share one corner";
            EXPECT_DOUBLE_EQ(tail.y, c.bodyY);
        }
    }
}

struct ControlsFixture : ::testing::Test {
    testsupport::ViewsTestBed bed;
    ControlsOptionsView* view = nullptr;

    // The controller is stored first because the view reads it on opening. Pass a number from 1 to
    // 4; page 0 shows controller 1.
    void open(std::uint32_t controller) {
        bed.gameData().setController(controller);
        view = bed.push<ControlsOptionsView>();
        ASSERT_NE(view, nullptr);
        bed.frame();
    }
    // The grey look is nothing but a colour filter on the button, so having a filter at all counts
    // as grey.
    bool grey() const { return view->theSave()->colorMatrixFilter().has_value(); }
};

TEST_F(ControlsFixture, OpensOnTheStoredLayoutWithTheSaveGreyed) {
    open(3);
    EXPECT_EQ(view->storedIndex(), 2u);
    EXPECT_EQ(view->selected(), 2u);
    EXPECT_EQ(view->thePager()->value(), 2);
    EXPECT_TRUE(grey());
    EXPECT_EQ(*view->theSave()->colorMatrixFilter(), ControlsOptionsView::GREY_FILTER);
    EXPECT_EQ(view->controllers().size(), 4u);
}

TEST_F(ControlsFixture, ArrowsWrapAndSavingStoresTheLayout) {
    // Starts on page 2 of 0 to 3. Right goes to 3 and then wraps to 0; saving there stores 0 + 1 =
    // 1. Left wraps to 3, and three more taps come back to 0, which is now the stored page, so the
    // button turns grey once more.
    open(3);
    bed.tapOn(*view->theRight());
    EXPECT_EQ(view->selected(), 3u);
    EXPECT_EQ(view->thePager()->value(), 3);
    EXPECT_FALSE(grey()) << "a changed choice colours the save button";
    bed.tapOn(*view->theRight());
    EXPECT_EQ(view->selected(), 0u) << "wraps to the first page";
    bed.tapOn(*view->theSave());
    EXPECT_EQ(bed.gameData().controller(), 1u);
    EXPECT_EQ(bed.onDisk(GameData::CONTROLLER_KEY), nlohmann::json(1));
    EXPECT_TRUE(grey());
    bed.tapOn(*view->theLeft());
    EXPECT_EQ(view->selected(), 3u) << "left from the first wraps to the last";
    bed.tapOn(*view->theLeft());
    bed.tapOn(*view->theLeft());
    bed.tapOn(*view->theLeft());
    EXPECT_EQ(view->selected(), 0u);
    EXPECT_TRUE(grey());
    // Grey does not mean disabled: the tap still goes through and must leave the stored value as
    // it was.
    bed.tapOn(*view->theSave());
    EXPECT_EQ(bed.gameData().controller(), 1u) << "the grey button saves the same choice again";
}

TEST_F(ControlsFixture, ASwipeEndsOnThePageShownMost) {
    open(1);
    auto* scroller = view->theScroller();
    double pageW = view->controllers()[1]->x();
    // A width of 0 would mean the pages are not laid out yet, and the shares below would then pass
    // without proving anything.
    ASSERT_GT(pageW, 0);
    // 300 units of page 1 and 200 of page 2 on a 500-unit view are the same shares as here.
    scroller->setHorizontalScrollPosition(pageW + pageW * 2 / 5);
    auto widths = view->visibleWidths();
    EXPECT_NEAR(widths[1], pageW * 3 / 5, 1e-6);
    EXPECT_NEAR(widths[2], pageW * 2 / 5, 1e-6);
    // Setting the position by hand involves no touch, so the end of the gesture is announced by
    // hand too. That is when the view picks the widest page and snaps to its start, here back from
    // 1.4 pages to 1.
    scroller->dispatchEvent(platform::Event(platform::Scroller::TOUCH_INTERACTION_END));
    EXPECT_EQ(view->thePager()->value(), 1);
    EXPECT_DOUBLE_EQ(scroller->horizontalScrollPosition(), pageW);
    EXPECT_FALSE(grey());
}

TEST_F(ControlsFixture, TheDecorationSwingsWithATwoSecondPeriod) {
    open(2);
    int announced = 0;
    view->addEventListener(ControlsOptionsView::CURRENT_OFFSET_CHANGE,
                           [&](platform::Event&) { ++announced; });
    bed.frame();
    double t0 = bed.clock.exactNowMs();
    bed.frames(30); // half a second
    double t = bed.clock.exactNowMs() - t0;
    // The swing began on the first frame the view saw, one frame before t0 at most.
    EXPECT_NEAR(view->currentOffset(), std::sin(std::numbers::pi * t / 1000), 0.06);
    EXPECT_GT(view->currentOffset(), 0.9);
    // One frame before t0 was read and thirty after it make 31 changes.
    EXPECT_EQ(announced, 31) << "the swing is bindable: each new value is announced";
    EXPECT_DOUBLE_EQ(view->myScale(), 0.5);
}

TEST_F(ControlsFixture, TheTailWagsOnTheTaillessDogAndSwaysWithTheSwing) {
    // Resized before opening so the layout starts at the new size. 1200x720 is 1.5 times 800x480,
    // which gives a picture scale of 0.5 * 1.5 = 0.75 and turns 300 pixels into 225.
    bed.resize(1200, 720);
    open(1);
    platform::Image* body = view->dogNoTail();
    mobile::AnimatedSpriteSheet* tail = view->theDog();
    ASSERT_NE(body, nullptr);
    ASSERT_NE(tail, nullptr);
    ASSERT_NE(body->texture(), nullptr);
    ASSERT_NE(view->ironBall(), nullptr);
    // The 2x pictures are drawn at myScale (0.5), times the screen's ratio.
    const double scale = view->pictureScale();
    EXPECT_DOUBLE_EQ(scale, 0.75);
    EXPECT_DOUBLE_EQ(body->width(), 225) << "300 pixels";
    EXPECT_DOUBLE_EQ(body->height(), 225);
    EXPECT_DOUBLE_EQ(tail->scaleX(), scale) << "the tail shares the body's frame and scale";
    EXPECT_DOUBLE_EQ(tail->scaleY(), scale);
    EXPECT_TRUE(tail->playing());
    EXPECT_FALSE(tail->mouseEnabled());
    ASSERT_EQ(tail->parent(), body->parent());
    // Children with a lower index are drawn first, so the body covers the place where the tail is
    // attached.
    EXPECT_LT(tail->parent()->getChildIndex(tail), body->parent()->getChildIndex(body))
        << "the tail's root hides beneath the rump";

    bed.frames(30); // a quarter of the swing: near its top
    ASSERT_GT(view->currentOffset(), 0.9);
    bed.frame();
    // Read after the last frame and compared with the rotation of that same frame; running another
    // frame in between would move the swing on.
    const double offset = view->currentOffset();
    EXPECT_NEAR(tail->rotation(), offset * ControlsOptionsView::TAIL_SCALE * 180 / std::numbers::pi,
                1e-9);
    platform::Point root{ControlsOptionsView::TAIL_ROOT_X * scale,
                         ControlsOptionsView::TAIL_ROOT_Y * scale};
    platform::Point onTail = tail->localToGlobal(root);
    platform::Point onBody = body->localToGlobal(root);
    EXPECT_NEAR(onTail.x, onBody.x, 1e-6);
    EXPECT_NEAR(onTail.y, onBody.y, 1e-6);
    // The position is rounded to a whole unit: in a view 1200 wide, (1200 - 225) / 2 = 487.5
    // becomes 488.
    EXPECT_DOUBLE_EQ(body->x(), std::round((view->width() - body->width()) / 2));
}

TEST_F(ControlsFixture, EachPageShowsItsLayoutsPadsOnTheirSidesFromTheFirstFrame) {
    struct Pad {
        const char* picture;
        bool left;
    };
    // Listed in page order. Pages 0 and 1 mirror one pad, and pages 2 and 3 swap the sides of the
    // two half pads, so a mixed-up page order fails on the sides even where the pictures agree.
    const std::vector<std::vector<Pad>> layouts = {
        {{"Controller1", false}},
        {{"Controller1", true}},
        {{"SemicontrolH", true}, {"SemicontrolV", false}},
        {{"SemicontrolH", false}, {"SemicontrolV", true}}};
    bed.gameData().setController(1);
    // Pushes the view itself instead of calling open(), whose additional frame could hide pads
    // that reach their places late.
    view = bed.push<ControlsOptionsView>();
    ASSERT_NE(view, nullptr);
    for (unsigned k = 0; k < layouts.size(); ++k) {
        auto* page = dynamic_cast<platform::DisplayObjectContainer*>(view->controllers()[k]);
        ASSERT_NE(page, nullptr);
        EXPECT_DOUBLE_EQ(view->controllers()[k]->width(), view->width());
        ASSERT_EQ(std::size_t(page->numChildren()), layouts[k].size()) << "page " << k;
        for (const Pad& pad : layouts[k]) {
            auto* image = dynamic_cast<platform::Image*>(page->getChildByName(pad.picture));
            ASSERT_NE(image, nullptr) << pad.picture << " on page " << k;
            // A picture that failed to load could have no width and still meet the right-edge
            // check, so the width is checked on its own.
            EXPECT_GT(image->width(), 0);
            // Both sides keep a margin of 20: a left pad starts at 20, and a right pad is measured
            // by its far edge, so its own width does not matter.
            if (pad.left)
                EXPECT_DOUBLE_EQ(image->x(), 20) << pad.picture << " on page " << k;
            else
                EXPECT_DOUBLE_EQ(image->x() + image->width(), view->width() - 20)
                    << pad.picture << " on page " << k;
        }
    }
}

} // namespace
