#include "support/ViewsTestBed.h"

#include "games/gorvix/data/GameData.h"
#include "games/gorvix/views/ControlsOptionsView.h"
#include "mobile/components/Pager.h"
#include "platform/ui/Button.h"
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
    for (const Case& c : std::vector<Case>{{{0, 300, 200, 0}, 1},
                                           {{0, 250, 250, 0}, 1},
                                           {{0, 0, 0, 800}, 3},
                                           {{0, 0, 0, 0}, 0},
                                           {{}, 0}})
        EXPECT_EQ(ControlsOptionsView::selectedPage(c.widths), c.page);
}

struct ControlsFixture : ::testing::Test {
    testsupport::ViewsTestBed bed;
    ControlsOptionsView* view = nullptr;

    void open(std::uint32_t controller) {
        bed.gameData().setController(controller);
        view = bed.push<ControlsOptionsView>();
        ASSERT_NE(view, nullptr);
        bed.frame();
    }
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
    open(3);
    bed.tapOn(*view->theRight());
    EXPECT_EQ(view->selected(), 3u);
    EXPECT_EQ(view->thePager()->value(), 3);
    EXPECT_FALSE(grey()) << "a changed choice colours the save button";
    bed.tapOn(*view->theRight());
    EXPECT_EQ(view->selected(), 0u) << "wraps to the first page";
    bed.tapOn(*view->theSave());
    EXPECT_EQ(bed.gameData().controller(), 1u);
    EXPECT_EQ(bed.data.onDisk(GameData::CONTROLLER_KEY), nlohmann::json(1));
    EXPECT_TRUE(grey());
    bed.tapOn(*view->theLeft());
    EXPECT_EQ(view->selected(), 3u) << "left from the first wraps to the last";
    bed.tapOn(*view->theLeft());
    bed.tapOn(*view->theLeft());
    bed.tapOn(*view->theLeft());
    EXPECT_EQ(view->selected(), 0u);
    EXPECT_TRUE(grey());
    bed.tapOn(*view->theSave());
    EXPECT_EQ(bed.gameData().controller(), 1u) << "the grey button saves the same choice again";
}

TEST_F(ControlsFixture, ASwipeEndsOnThePageShownMost) {
    open(1);
    auto* scroller = view->theScroller();
    double pageW = view->controllers()[1]->x();
    ASSERT_GT(pageW, 0);
    // 300 units of page 1 and 200 of page 2 on a 500-unit view are the same shares as here.
    scroller->setHorizontalScrollPosition(pageW + pageW * 2 / 5);
    auto widths = view->visibleWidths();
    EXPECT_NEAR(widths[1], pageW * 3 / 5, 1e-6);
    EXPECT_NEAR(widths[2], pageW * 2 / 5, 1e-6);
    scroller->dispatchEvent(platform::Event(platform::Scroller::TOUCH_INTERACTION_END));
    EXPECT_EQ(view->thePager()->value(), 1);
    EXPECT_DOUBLE_EQ(scroller->horizontalScrollPosition(), pageW);
    EXPECT_FALSE(grey());
}

TEST_F(ControlsFixture, TheDecorationSwingsWithATwoSecondPeriod) {
    open(2);
    bed.frame();
    double t0 = bed.h->clock.exactNowMs();
    bed.frames(30); // half a second
    double t = bed.h->clock.exactNowMs() - t0;
    // The swing began on the first frame the view saw, one frame before t0 at most.
    EXPECT_NEAR(view->currentOffset(), std::sin(std::numbers::pi * t / 1000), 0.06);
    EXPECT_GT(view->currentOffset(), 0.9);
    EXPECT_DOUBLE_EQ(view->myScale(), 0.5);
}

} // namespace
