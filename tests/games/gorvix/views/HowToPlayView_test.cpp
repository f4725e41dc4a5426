/*
 * Runs the how-to-play view on a simulated clock and checks which picture is shown at what time.
 * The tests push the view with a tutorial's name for a single play, or with empty data for
 * browsing, then step frames until a condition holds and compare the times at which that happened.
 * The view under test records its picture requests and can hold them back, so a test decides when
 * a picture becomes ready. Waiting for the first picture sets the zero point for later
 * measurements, so it has to come before them.
 */
#include "support/ViewsTestBed.h"

#include "games/gorvix/views/HowToPlayView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Group.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

using namespace gorvix;
using platform::Image;

namespace {

/// The screen with a small tutorial table and picture loads the test may hold back.
class TestHowTo : public HowToPlayView {
public:
    // Read at each request, so it has to be set before the view asks for a picture; push() does
    // that in its setup callback.
    bool holdLoads = false;
    struct Load {
        Image* slot;
        std::string path;
    };
    // Requests in the order they were made, held ones included. The slots are borrowed from the
    // view, so finish() needs the view alive. It calls the base method directly, which keeps a
    // finished load from being recorded a second time.
    std::vector<Load> loads;
    /// Lets a held load finish (its picture is ready at the next frame).
    void finish(std::size_t i) { HowToPlayView::loadSlot(*loads.at(i).slot, loads.at(i).path); }

protected:
    void loadSlot(Image& slot, const std::string& path) override {
        loads.push_back({&slot, path});
        if (!holdLoads)
            HowToPlayView::loadSlot(slot, path);
    }
};

// JSON objects keep their keys sorted, so only the list entry gives the order: "three" is index 0,
// "one" is 1 and "two" is 2.
const nlohmann::json TABLE = {
    {"list", {"three", "one", "two"}},
    {"three", {"digging_1.png", "digging_2.png", "digging_3.png"}},
    {"one", {"bombs_1.png"}},
    {"two", {"boulders_1.png", "boulders_2.png"}},
};

struct HowToFixture : ::testing::Test {
    testsupport::ViewsTestBed bed;
    TestHowTo* view = nullptr;
    std::int64_t firstReady = -1;

    // A failed ASSERT in here ends this helper only, not the test that called it.
    void push(std::any data, bool hold = false) {
        view = bed.push<TestHowTo>(std::move(data), [hold](TestHowTo& v) {
            v.setTutorials(TABLE);
            v.holdLoads = hold;
        });
        ASSERT_NE(view, nullptr);
    }
    /// Steps until the first picture is ready and remembers when.
    void waitFirstPicture() {
        firstReady = bed.frameUntil([&] { return view->frontSlot()->alpha() > 0; });
        ASSERT_GT(firstReady, 0);
        // It began to fade one frame earlier, when it was ready.
        firstReady -= 17;
    }
    std::int64_t untilPicture(unsigned index) {
        return bed.frameUntil([&] { return view->pictureIndex() == index; });
    }
    // One screen lies below the view, so a length of 1 means the view has left.
    std::int64_t untilPopped() {
        return bed.frameUntil([&] { return bed.nav->length() == 1; });
    }
};

TEST_F(HowToFixture, OneShotPlaysItsPicturesOnTheTimingsAndPops) {
    push(std::string("three"));
    EXPECT_TRUE(view->oneShot());
    EXPECT_FALSE(view->actionBarVisible());
    EXPECT_TRUE(view->theClose()->visible());
    EXPECT_FALSE(view->sideButtons()->visible());
    EXPECT_FALSE(view->sideButtons()->includeInLayout());
    EXPECT_EQ(view->tutorialIndex(), 0u);
    waitFirstPicture();
    std::int64_t fadeDone = bed.frameUntil([&] { return view->frontSlot()->alpha() == 1; });
    // At 17 ms a frame, 35 ms leaves room for two frames of rounding.
    EXPECT_NEAR(double(fadeDone - firstReady), 500, 35);
    std::int64_t second = untilPicture(1);
    EXPECT_NEAR(double(second - firstReady), 3000, 35);
    std::int64_t third = untilPicture(2);
    EXPECT_NEAR(double(third - second), 700, 20);
    std::int64_t popped = untilPopped();
    ASSERT_GT(popped, 0);
    EXPECT_NEAR(double(popped - third), 2000, 35);
    ASSERT_EQ(view->loads.size(), 3u);
    EXPECT_EQ(view->loads[2].path, "assets/tutorials/digging_3.png");
}

TEST_F(HowToFixture, OnePictureTutorialPopsTwoSecondsAfterItsFade) {
    push(std::string("one"));
    EXPECT_EQ(view->tutorialIndex(), 1u);
    waitFirstPicture();
    std::int64_t popped = untilPopped();
    // The 2000 ms count from the start of the fade, so the 500 ms fade is part of them.
    EXPECT_NEAR(double(popped - firstReady), 2000, 35);
}

TEST_F(HowToFixture, UnknownNamePlaysTheFirstTutorialOnce) {
    push(std::string("juggling"));
    EXPECT_TRUE(view->oneShot());
    EXPECT_EQ(view->tutorialIndex(), 0u);
    EXPECT_GT(untilPopped(), 0);
    EXPECT_EQ(view->loads.size(), 3u);
}

TEST_F(HowToFixture, BrowseModeRepeatsByFadingTheFirstPictureOverTheLast) {
    push({});
    EXPECT_FALSE(view->oneShot());
    EXPECT_TRUE(view->actionBarVisible());
    EXPECT_FALSE(view->theClose()->visible());
    EXPECT_TRUE(view->sideButtons()->visible());
    view->onRight(); // "one" would be too short to see both slots; use "two"
    view->onRight();
    EXPECT_EQ(view->tutorialIndex(), 2u);
    waitFirstPicture();
    std::int64_t second = untilPicture(1);
    ASSERT_GT(second, 0);
    Image* lastFront = view->frontSlot();
    // Taken after the switch to the last picture, so the restart has to add exactly one request,
    // the one for picture 0.
    std::size_t loadsBefore = view->loads.size();
    std::int64_t restart = untilPicture(0);
    EXPECT_NEAR(double(restart - second), 3000, 35);
    EXPECT_NE(view->frontSlot(), lastFront) << "the slots swapped";
    EXPECT_EQ(view->tutorial()->getChildIndex(view->frontSlot()), 1) << "front on top";
    EXPECT_EQ(view->frontSlot()->alpha(), 0);
    EXPECT_EQ(view->backSlot()->alpha(), 1) << "the last picture stays under the new one";
    ASSERT_EQ(view->loads.size(), loadsBefore + 1);
    EXPECT_EQ(view->loads.back().path, "assets/tutorials/boulders_1.png");
    EXPECT_GT(bed.frameUntil([&] { return view->frontSlot()->alpha() > 0; }, 100), 0)
        << "the first picture fades in again although its slot showed it before";
}

TEST_F(HowToFixture, ArrowsWrapAround) {
    push({});
    view->onLeft();
    EXPECT_EQ(view->tutorialIndex(), 2u);
    view->onRight();
    EXPECT_EQ(view->tutorialIndex(), 0u);
    bed.tapOn(*view->leftButton());
    EXPECT_EQ(view->tutorialIndex(), 2u) << "the arrow button is on screen and wears a skin";
    EXPECT_EQ(view->loads.back().path, "assets/tutorials/boulders_1.png");
}

TEST_F(HowToFixture, ASlowPictureHoldsTheSwitchUntilItIsLoaded) {
    push(std::string("three"), true);
    view->finish(0);
    waitFirstPicture();
    bed.frameUntil([&] { return view->loads.size() == 2; });
    // The condition never holds, so this just runs five seconds of frames with the load still
    // held.
    bed.frameUntil([] { return false; }, 5000);
    EXPECT_EQ(view->pictureIndex(), 0u) << "waits past its 3 s for the picture";
    view->finish(1);
    bed.frame(); // ready in this frame's validation
    bed.frame();
    EXPECT_EQ(view->pictureIndex(), 1u) << "switches on the next frame";
}

TEST_F(HowToFixture, AReturnFromTheBackgroundCarriesOnWithTimeSpentAway) {
    push(std::string("three"));
    waitFirstPicture();
    bed.frames(60); // faded in, the next picture loaded, still within its 3 s
    ASSERT_EQ(view->pictureIndex(), 0u);
    std::size_t loads = view->loads.size();
    bed.nav->deactivateView();
    GorvixGlobals::setRestoredFromBackground(true);
    // Ten seconds exceed the 3000 ms and 700 ms waits together, yet one frame makes one switch:
    // the index becomes 1, not 2.
    bed.clock.advance(10000);
    bed.nav->activateView();
    bed.frame();
    EXPECT_EQ(view->pictureIndex(), 1u) << "the overdue switch happens on the first frame";
    EXPECT_EQ(view->loads.size(), loads) << "no restart";
}

TEST_F(HowToFixture, CloseButtonPops) {
    push(std::string("three"));
    bed.frames(3);
    bed.tapOn(*view->theClose());
    bed.frame();
    EXPECT_EQ(bed.nav->length(), 1);
}

} // namespace
