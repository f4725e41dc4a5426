/*
 * Checks that the credits picture crawls upwards at 50 units a second, first through the static
 * position formula and then on a pushed view driven frame by frame. The fixture derives the
 * window's edges from the mask, and the tests compare the picture's start, speed and restart with
 * those edges and the bed's clock. A last test checks the log line written when the app is
 * activated.
 */
#include "support/ViewsTestBed.h"

#include "games/gorvix/views/CreditsView.h"
#include "mobile/events/StageEvent.h"
#include "platform/ui/Group.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

using namespace gorvix;

namespace {

TEST(CreditsCrawl, MovesFiftyUnitsASecond) {
    EXPECT_DOUBLE_EQ(CreditsView::crawlY(401, 0), 401);
    EXPECT_DOUBLE_EQ(CreditsView::crawlY(401, 1000), 351);
    // A 1000-unit picture under a window from 100 to 400 has passed it below y -900: 26.02 s.
    EXPECT_LT(CreditsView::crawlY(401, 26020), -899);
    EXPECT_GT(CreditsView::crawlY(401, 26000), -900);
}

struct CreditsFixture : ::testing::Test {
    testsupport::ViewsTestBed bed;
    CreditsView* view = nullptr;
    void SetUp() override {
        view = bed.push<CreditsView>();
        ASSERT_NE(view, nullptr);
    }
    double windowTop() const { return view->theMask()->y(); }
    double windowBottom() const {
        return view->theMask()->y() + view->theMask()->height() * view->theMask()->scaleY();
    }
};

TEST_F(CreditsFixture, CrawlsUpFromBelowTheWindowAndStartsAgainOncePast) {
    bed.frame();
    ASSERT_TRUE(view->crawling()) << "the credits picture loaded";
    EXPECT_TRUE(view->theImage()->visible());
    EXPECT_DOUBLE_EQ(view->startPosition(), windowBottom() + 1);
    EXPECT_GT(windowBottom(), windowTop());
    double start = bed.clock.exactNowMs();
    double startY = view->theImage()->y();
    bed.frames(60);
    double elapsed = bed.clock.exactNowMs() - start;
    // The start is sampled after the first frame, so only the clock's movement since then counts;
    // one unit of tolerance equals 20 ms of crawl.
    EXPECT_NEAR(view->theImage()->y(), startY - elapsed * 50 / 1000, 1.0);

    double h = view->theImage()->height() * view->theImage()->scaleY();
    ASSERT_GT(h, 0);
    // It restarts once its bottom edge is above the window's top.
    double travel = view->startPosition() + h - windowTop();
    // With a window from 100 to 400 and a 1000-unit picture, travel is 401 + 1000 - 100 = 1301
    // units, or 26020 ms.
    double restartMs = travel * 1000 / 50;
    double lastY = view->theImage()->y();
    // The crawl only lowers y, so the first rise between two looks marks the restart; lastY has to
    // be updated on each call for that comparison.
    std::int64_t restartedAt = bed.frameUntil(
        [&] {
            bool jumped = view->theImage()->y() > lastY;
            lastY = view->theImage()->y();
            return jumped;
        },
        restartMs + 2000);
    ASSERT_GT(restartedAt, 0);
    EXPECT_NEAR(double(restartedAt) - start, restartMs, 40);
    EXPECT_DOUBLE_EQ(view->theImage()->y(), view->startPosition());
}

TEST_F(CreditsFixture, ReportsTheViewWhenTheAppComesBack) {
    testsupport::LogCapture log;
    bed.shared().dispatchEvent(
        mobile::StageEvent(mobile::StageEvent::APPLICATION_ACTIVATE, &bed.stage()));
    EXPECT_EQ(log.count("View: Credits"), 1);
}

} // namespace
