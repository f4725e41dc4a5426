// The level-select screen in the headless program: its layout, the tap and ad flow, and what
// it makes of the objects the game screen leaves.
#include "games/gorvix/views/LevelSelectView.h"

#include "games/gorvix/components/TotalScoreDisplay.h"
#include "games/gorvix/components/levels/LevelDisplay.h"
#include "games/gorvix/data/ILevel.h"
#include "games/gorvix/views/ViewData.h"
#include "mobile/components/Pager.h"
#include "mobile/components/Scroller.h"
#include "mobile/gameEngines/sound/ISoundPlayer.h"
#include "platform/ui/DataGroup.h"
#include "platform/ui/Image.h"
#include "support/MenuAppBed.h"

using gorvix::GorvixGlobals;
using gorvix::LevelSelectView;
using gorvix::ViewCommand;
using menutest::RecordingView;

namespace {

// Opens the level select over a recording screen and stands in for the ad service. The view
// pointer is borrowed from the navigator, so tests fetch it again after the screen was covered and
// uncovered, and attach the ad callbacks again if they need them.
class LevelSelect : public menutest::MenuApp {
protected:
    LevelSelectView* view = nullptr;
    int adsAsked = 0;
    int adsCleared = 0;
    std::function<void()> adEnd;

    // The screen gets a pointer to the chapter inside the game data, not a copy. A failed ASSERT
    // ends this helper only, so the test itself would carry on with a null view.
    void open(std::uint32_t chapter = 0, bool withAds = false) {
        navigator()->pushView(platform::viewClass<LevelSelectView>("LevelSelectView"),
                              gorvix::LevelSelectData{&gameData().chapter(chapter), chapter});
        frames(3);
        view = activeAs<LevelSelectView>();
        ASSERT_NE(view, nullptr);
        if (withAds)
            fakeAds(true);
    }
    void fakeAds(bool comes) {
        // The end callback is kept even when no ad comes, and clearing only raises a counter. A
        // test can therefore still fire a late end after the screen has dropped its request.
        view->setFullScreenAd(
            [this, comes](std::function<void()> onEnd) {
                ++adsAsked;
                adEnd = std::move(onEnd);
                return comes;
            },
            [this] { ++adsCleared; });
    }
    // Goes through two levels: the outer group holds the pages and each page is a group of tiles.
    // The result is null when the page or the tile has not been created or is of another type.
    gorvix::LevelDisplay* tile(int page, int index) const {
        auto* renderer = dynamic_cast<platform::DataGroup*>(view->dataGroup()->rendererAt(page));
        return renderer ? dynamic_cast<gorvix::LevelDisplay*>(renderer->rendererAt(index))
                        : nullptr;
    }
    mobile::ISoundPlayer& sound() { return app->injector().get<mobile::ISoundPlayer>(); }
    // Null when no screen was opened or when the last one got data of another type. The pointer
    // does not own the data it leads to.
    const gorvix::GameScreenData* lastGame() const {
        if (RecordingView::opened.empty())
            return nullptr;
        auto* p = gorvix::viewDataAs<gorvix::GameScreenDataPtr>(RecordingView::opened.back());
        return p ? p->get() : nullptr;
    }
};

} // namespace

TEST_F(LevelSelect, LaysOutTitleStripAndPagesAt800x480) {
    start(platform::viewClass<RecordingView>("Below"));
    open(1);
    EXPECT_EQ(view->columnWidth(), 689u);
    // Chapter index 1 has 20 levels before it, so its first label is 21. With ten levels on a
    // page, the second page begins at 31.
    EXPECT_EQ(view->levelsToChapter(), 20u);
    EXPECT_DOUBLE_EQ(view->titleImage()->y(), 92);
    EXPECT_DOUBLE_EQ(view->titleImage()->scaleX(), 0.5);
    EXPECT_DOUBLE_EQ(view->list()->width(), 689);
    EXPECT_DOUBLE_EQ(view->list()->y(), view->layoutNumbers().topInset);
    ASSERT_EQ(view->pages().size(), 2u);
    EXPECT_EQ(view->pages()[0].levels[0].label, "21");
    EXPECT_EQ(view->totalScore(), gameData().readTotalCompasses(1));
    EXPECT_EQ(view->totalScoreDisplay()->value(),
              (std::vector<std::uint32_t>{view->totalScore()[0], view->totalScore()[1]}));
    EXPECT_EQ(view->pager()->numPages(), 2u);
    EXPECT_DOUBLE_EQ(view->pager()->y(), view->layoutNumbers().pagerY);
    // The second page starts one page step to the right.
    ASSERT_NE(tile(1, 0), nullptr);
    // A page step equals the list's width of 689, and rounding may move the page by up to one
    // pixel.
    EXPECT_NEAR(view->dataGroup()->rendererAt(1)->x(), 689, 1);
    EXPECT_EQ(tile(1, 0)->label(), "31");
}

TEST_F(LevelSelect, FirstTapGoesStraightToTheGameLaterOnesAskForAnAd) {
    start(platform::viewClass<RecordingView>("Below"));
    open(0, true);
    // While this flag is set, a tap skips the ad request and clears the flag, so the request count
    // stays 0 although an ad would be available.
    ASSERT_TRUE(GorvixGlobals::skipAdFirstTime);
    ASSERT_TRUE(tile(0, 0)->level()->unlocked());
    tap(tile(0, 0));
    frames(2);
    EXPECT_EQ(adsAsked, 0);
    EXPECT_FALSE(GorvixGlobals::skipAdFirstTime);
    const gorvix::GameScreenData* game = lastGame();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->levelIndex, 0u);
    EXPECT_EQ(game->chapter, &gameData().chapter(0));
    EXPECT_EQ(game->chapterIndex, 0u);
    EXPECT_EQ(game->globalIndex, 0u);

    navigator()->popView();
    frames(3);
    view = activeAs<LevelSelectView>();
    ASSERT_NE(view, nullptr);
    // The ad callbacks belong to one view object, so they are attached to the one just fetched.
    fakeAds(true);
    tap(tile(0, 0));
    frames(1);
    EXPECT_EQ(adsAsked, 1);
    EXPECT_TRUE(view->adPending());
    EXPECT_TRUE(view->loading()->visible());
    EXPECT_TRUE(sound().isSoundStopped());
    // Still the one opening from the first tap; the second level is added only after the ad's end
    // callback has run.
    EXPECT_EQ(RecordingView::opened.size(), 1u) << "the level waits for the ad";
    adEnd();
    frames(2);
    EXPECT_FALSE(sound().isSoundStopped());
    EXPECT_EQ(RecordingView::opened.size(), 2u);
}

TEST_F(LevelSelect, NoAdComingStartsTheLevelAtOnceAndLockedTilesDoNothing) {
    start(platform::viewClass<RecordingView>("Below"));
    open(0, true);
    GorvixGlobals::skipAdFirstTime = false;
    // Replaces the callbacks set by open(), so a request is counted but answered with no.
    fakeAds(false);
    ASSERT_FALSE(tile(0, 5)->level()->unlocked());
    tap(tile(0, 5));
    frames(2);
    EXPECT_EQ(adsAsked, 0);
    EXPECT_TRUE(RecordingView::opened.empty());
    // A tap on a locked tile still stores its index, 5, but goes no further: no ad is asked for
    // and no screen opens.
    EXPECT_EQ(view->levelIndexPublic(), 5u);

    tap(tile(0, 0));
    frames(2);
    EXPECT_EQ(adsAsked, 1);
    ASSERT_NE(lastGame(), nullptr);
    EXPECT_EQ(lastGame()->levelIndex, 0u);
}

TEST_F(LevelSelect, LeavingWhileAnAdIsComingForgetsItAndGivesTheSoundBack) {
    start(platform::viewClass<RecordingView>("Below"));
    open(0, true);
    GorvixGlobals::skipAdFirstTime = false;
    tap(tile(0, 0));
    frames(1);
    ASSERT_TRUE(view->adPending());
    ASSERT_TRUE(sound().isSoundStopped());
    navigator()->popView(); // the back key
    frames(3);
    EXPECT_EQ(adsCleared, 1);
    EXPECT_FALSE(sound().isSoundStopped());
    // An end that arrives all the same opens nothing over the screen below.
    adEnd();
    frames(2);
    EXPECT_TRUE(RecordingView::opened.empty());
    EXPECT_NE(activeAs<RecordingView>(), nullptr);
}

TEST_F(LevelSelect, ShowLevelScrollsToItsPageOnTheNextFrame) {
    start(platform::viewClass<RecordingView>("Below"));
    open(0);
    GorvixGlobals::skipAdFirstTime = true;
    tap(tile(0, 0));
    frames(2);
    ASSERT_FALSE(RecordingView::opened.empty());
    // Static, and handed back when the game screen is popped, so it has to be set before the pop.
    RecordingView::returns = ViewCommand::showLevel(13);
    navigator()->popView();
    frames(3);
    view = activeAs<LevelSelectView>();
    ASSERT_NE(view, nullptr);
    // The request is used up once the list has scrolled, so 0 here means that nothing is waiting.
    EXPECT_EQ(view->showLevel(), 0);
    // Level 13 lies in the second ten, so the page index is 13 / 10 = 1 and the scroll position is
    // one page step, 689.
    EXPECT_EQ(view->pagerValue(), 1) << "page number 2";
    EXPECT_EQ(view->pager()->value(), 1);
    EXPECT_NEAR(view->list()->horizontalScrollPosition(), 689, 1);

    RecordingView::returns = ViewCommand::showLevel(0);
    navigator()->pushView(*navigator()->findViewClass("GameScreenView"));
    frames(2);
    navigator()->popView();
    frames(3);
    view = activeAs<LevelSelectView>();
    EXPECT_EQ(view->pagerValue(), 0);
    EXPECT_DOUBLE_EQ(view->list()->horizontalScrollPosition(), 0);
}

TEST_F(LevelSelect, PopCommandPopsAtOnceAndHandsTheInnerCommandDown) {
    start(platform::viewClass<RecordingView>("Below"));
    open(0);
    navigator()->pushView(*navigator()->findViewClass("GameScreenView"));
    frames(2);
    // The command has two layers: the level select acts on the outer pop and passes the inner one,
    // for chapter 1, to the screen below.
    RecordingView::returns = ViewCommand::pop(ViewCommand::showChapter(1));
    // Emptied after the push, so the last entry can only come from the screen being uncovered
    // again.
    RecordingView::addedWith.clear();
    navigator()->popView();
    frames(4);
    EXPECT_NE(activeAs<RecordingView>(), nullptr) << "the level select popped itself";
    EXPECT_EQ(navigator()->length(), 1);
    ASSERT_FALSE(RecordingView::addedWith.empty());
    auto* handed = gorvix::viewDataAs<ViewCommand>(RecordingView::addedWith.back());
    ASSERT_NE(handed, nullptr);
    EXPECT_EQ(handed->command, ViewCommand::SHOW_CHAPTER);
    EXPECT_EQ(handed->index(), 1u);
}

// Without a command to pass on, the screen below is still added again but gets empty data, so it
// can tell a plain return from a request.
TEST_F(LevelSelect, PoppedByTheBackButtonItLeavesNothing) {
    start(platform::viewClass<RecordingView>("Below"));
    open(0);
    RecordingView::addedWith.clear();
    navigator()->popView();
    frames(3);
    ASSERT_FALSE(RecordingView::addedWith.empty());
    EXPECT_FALSE(RecordingView::addedWith.back().has_value());
}
