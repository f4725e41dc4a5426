/*
 * Drives the trailer screen with taps, clip frames and navigation, and checks how it ends:
 * replaced by the follow-up view it was given, or popped when it has none. A subclass supplies a
 * bare timeline, so the test decides where the labels lie. Finishing and leaving are separate
 * steps: finished() is true at once, while the navigator is checked after a further frame.
 */
#include "support/ViewsTestBed.h"

#include "games/gorvix/views/TrailerView.h"
#include "platform/ui/Image.h"
#include "platform/ui/MovieClip.h"

#include <gtest/gtest.h>

using namespace gorvix;

namespace {

/// A trailer whose clip is a bare timeline: 120 frames, labels where the test says.
class TestTrailer : public TrailerView {
public:
    std::vector<std::pair<std::string, int>> clipLabels{{"a", 1}, {"b", 40}, {"c", 90}};
    int made = 0;

protected:
    std::unique_ptr<platform::MovieClip> createClip() override {
        // Counted so that a test can tell a clip that was kept from one that was made again.
        ++made;
        auto timeline = std::make_shared<platform::ClipTimeline>();
        timeline->frames = 120;
        timeline->labels = clipLabels;
        // The clip runs on the view's own scheduler, so its play head moves as the bed steps
        // frames.
        return std::make_unique<platform::MovieClip>(timeline, context()->scheduler());
    }
};

struct TrailerFixture : ::testing::Test {
    testsupport::ViewsTestBed bed;
    TestTrailer* view = nullptr;
    int chapterViews = 0;

    platform::ViewClass chapters() {
        return {"ChapterSelectView", [this] {
                    // Counts views really built, so a follow-up view opened twice shows up as 2.
                    ++chapterViews;
                    return std::make_unique<platform::View>();
                }};
    }
    void open(std::any data,
              std::vector<std::pair<std::string, int>> labels = {{"a", 1}, {"b", 40}, {"c", 90}}) {
        view = bed.push<TestTrailer>(std::move(data),
                                     [labels](TestTrailer& t) { t.clipLabels = labels; });
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->clip(), nullptr);
    }
    void toFrame(int frame) {
        // Compares with >= because a step may pass the wanted frame. The target must lie before
        // the end, since clip() is null once the trailer has finished.
        bed.frameUntil([&] { return view->clip()->currentFrame() >= frame; }, 5000);
    }
    // Compares addresses without following them, so it may be asked after the view is destroyed.
    bool gone() const { return bed.top() != view; }
};

TEST_F(TrailerFixture, TapsSkipToTheNextSectionAndEndInTheLast) {
    open(chapters());
    EXPECT_FALSE(view->actionBarVisible());
    EXPECT_EQ(view->labels().size(), 3u);
    toFrame(10);
    // Frame 10 lies between the labels at 1 and 40, so the tap jumps to 40, label index 1.
    bed.tapAt(400, 240);
    EXPECT_EQ(view->clip()->currentFrame(), 40);
    EXPECT_EQ(view->lastPassedLabel(), 1u);
    toFrame(95);
    EXPECT_EQ(view->lastPassedLabel(), 2u) << "the play head passed the last label";
    bed.tapAt(400, 240);
    EXPECT_TRUE(view->finished());
    EXPECT_EQ(view->clip(), nullptr) << "the clip is taken off";
    bed.frame();
    EXPECT_TRUE(gone());
    EXPECT_EQ(chapterViews, 1) << "replaced by the chapter select";
    EXPECT_EQ(bed.nav->length(), 2);
}

TEST_F(TrailerFixture, ReachingTheLastFrameEndsIt) {
    open(chapters());
    bed.frameUntil([&] { return view->finished(); }, 4000);
    EXPECT_TRUE(view->finished());
    bed.frame();
    EXPECT_EQ(chapterViews, 1);
}

TEST_F(TrailerFixture, WithoutDataItPopsAndWithoutLabelsTheFirstTapEnds) {
    open({}, {});
    bed.frames(3);
    bed.tapAt(400, 240);
    EXPECT_TRUE(view->finished());
    bed.frame();
    EXPECT_EQ(bed.nav->length(), 1) << "popped";
}

TEST_F(TrailerFixture, DataObjectHandsItsDataOnAndAMissingClassIsLoggedAndPops) {
    open(TrailerData{chapters(), std::string("from trailer"), {}, {}});
    view->end();
    bed.frame();
    EXPECT_EQ(chapterViews, 1);
    EXPECT_EQ(std::any_cast<std::string>(bed.top()->data()), "from trailer");

    testsupport::LogCapture log;
    // This trailer lies on the chapter select the first one left behind, so popping it brings the
    // length from 3 back to 2.
    open(TrailerData{});
    view->end();
    EXPECT_EQ(log.errors, std::vector<std::string>{"ViewClass is missing!"});
    bed.frame();
    EXPECT_EQ(bed.nav->length(), 2) << "popped back to the chapter select";
}

TEST_F(TrailerFixture, TapsAfterTheEndChangeNothing) {
    open(chapters());
    view->end();
    // No frame has run since end(), so these taps reach a trailer that is finished but not yet
    // replaced.
    bed.tapAt(400, 240);
    bed.tapAt(400, 240);
    bed.frames(2);
    EXPECT_EQ(chapterViews, 1);
}

TEST_F(TrailerFixture, AReturnFromTheBackgroundNeitherRestartsNorRemakesTheClip) {
    open(chapters());
    toFrame(20);
    bed.nav->deactivateView();
    GorvixGlobals::setRestoredFromBackground(true);
    bed.nav->activateView();
    EXPECT_EQ(view->made, 1);
    EXPECT_GE(view->clip()->currentFrame(), 20);
}

TEST_F(TrailerFixture, HintArrowSitsInTheCornerUntouchable) {
    open(chapters());
    bed.frame();
    auto* arrow = view->hintArrow();
    ASSERT_NE(arrow, nullptr);
    EXPECT_FALSE(arrow->mouseEnabled());
    EXPECT_DOUBLE_EQ(arrow->width(), 78);
    EXPECT_DOUBLE_EQ(arrow->x() + arrow->width(), 800 - 10);
    EXPECT_DOUBLE_EQ(arrow->y() + arrow->height(), 480 - 10);
    // The 640 wide clip is stretched to the 800 wide stage, a factor of 1.25, while its height
    // already fits.
    EXPECT_DOUBLE_EQ(view->clip()->scaleX(), 800.0 / 640);
    EXPECT_DOUBLE_EQ(view->clip()->scaleY(), 1.0);
}

} // namespace
