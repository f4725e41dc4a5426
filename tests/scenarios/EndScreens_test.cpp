// The whole program, headless, plays through the screens around a level's end: level 1 won by
// its reference solution, the level-complete screen counting up, Next into level 2; a level
// lost by the countdown and tried again; a pause and a resume; and level 100 won, ending on the
// final picture and back at the main menu.

#include "GorvixApp.h"
#include "games/gorvix/data/IChapter.h"
#include "games/gorvix/data/IGameData.h"
#include "games/gorvix/data/ILevel.h"
#include "games/gorvix/data/IViewAwareLevel.h"
#include "games/gorvix/data/SoundMap.h"
#include "games/gorvix/model/MyWorld.h"
#include "games/gorvix/model/Player.h"
#include "games/gorvix/resources/GorvixGlobals.h"
#include "games/gorvix/stats/LevelStats.h"
#include "games/gorvix/views/FinalScreenView.h"
#include "games/gorvix/views/GameScreenView.h"
#include "games/gorvix/views/HowToPlayView.h"
#include "games/gorvix/views/LevelCompleteView.h"
#include "games/gorvix/views/LevelFailView.h"
#include "games/gorvix/views/PauseView.h"
#include "games/gorvix/views/PlayWorld.h"
#include "mobile/components/spriteSheet/BitmapNumericText.h"
#include "platform/audio/FakeAudioBackend.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Stage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Group.h"
#include "platform/ui/MovieClip.h"
#include "platform/ui/ViewNavigator.h"
#include "support/AppBed.h"
#include "support/SolutionKeys.h"

#include <SDL.h>
#include <gtest/gtest.h>


using namespace gorvix;

namespace {

// Runs the whole application without a window and steps it frame by frame through winning, losing,
// pausing and finishing the game. openLevel() pushes a game screen straight onto the navigator,
// playSolution() wins the level by key presses, and waitFor() steps frames until the expected
// screen or button shows. The view on top of the navigator tells the tests where they are, so
// helpers such as game() give null once another screen covers the game. The application is started
// in SetUp and stopped in TearDown, so each test gets its own run.
class EndScreensScenario : public ::testing::Test, public testsupport::AppBed {
protected:
    // Holds back the start, so that SetUp can reset the static counter before the application
    // runs.
    EndScreensScenario() : AppBed(NotStarted{}) {}

    void SetUp() override {
        // A static outlives each test in the process, and the first test expects exactly 2 after
        // its two wins.
        LevelCompleteView::s_levelsCompleted_Ads = 0;
        AppBed::start();
    }
    void TearDown() override { stop(); }

    platform::ViewNavigator* nav() const { return app->navigator(); }
    platform::View* active() const { return nav()->activeView(); }
    IGameData& gameData() { return app->injector().get<IGameData>(); }
    GameScreenView* game() const { return dynamic_cast<GameScreenView*>(active()); }
    void frames(int n) { runtime->stepFrames(n); }
    // Presses and releases at the centre of the object's stage bounds: one at x 100 and 50 wide is
    // touched at 125. No frame passes afterwards, so callers step frames before they look at the
    // result.
    void tap(const platform::DisplayObject& o) {
        platform::Rect r = o.getBounds(&runtime->stage());
        runtime->stage().touchBegin(0, r.x + r.width / 2, r.y + r.height / 2);
        runtime->stage().touchEnd(0, r.x + r.width / 2, r.y + r.height / 2);
    }
    // The frame between press and release lets the game run once with the key down.
    void key(std::uint32_t code) {
        runtime->stage().keyDown(code);
        frames(1);
        runtime->stage().keyUp(code);
    }
    /// The window minimised or restored, as the system reports it.
    void window(Uint8 event) {
        // SDL reports minimising and restoring under one event type and tells them apart by the
        // window event's own code. The event goes through SDL's queue, so it takes the same way in
        // as a real one.
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        SDL_PushEvent(&e);
        runtime->runTurn();
    }
    /// Frames until the condition holds, at most `limit`.
    template <class F> bool waitFor(F done, int limit = 600) {
        // The condition is tested before each frame, so one that already holds costs no frame.
        for (int i = 0; i < limit && !done(); ++i)
            frames(1);
        // Tested once more to catch a condition met by the very last frame. It therefore runs
        // again after a success too and must bear being repeated.
        return done();
    }

    /// Opens the game screen on a level by its number, as the level select does.
    GameScreenDataPtr openLevel(std::uint32_t number) {
        // Levels are numbered from 1 and lie 20 to a chapter: 21 gives chapter 1, level 0, and 100
        // gives chapter 4, level 19. The number must be at least 1, as the subtraction is
        // unsigned.
        auto d = std::make_shared<GameScreenData>();
        d->chapterIndex = (number - 1) / 20;
        d->levelIndex = (number - 1) % 20;
        d->chapter = &gameData().chapter(d->chapterIndex);
        d->globalIndex = number - 1;
        // A level further on may still be locked, since the test has not won the ones before it.
        d->chapter->level(d->levelIndex).setUnlocked(true);
        // The any holds a shared pointer, so the screen and the test look at the same data and the
        // caller sees the indices move on after Next.
        nav()->pushView(*nav()->findViewClass(GameScreenView::NAME), std::any(d));
        // A level's tutorial opens over the game screen first; the player closes it.
        EXPECT_TRUE(waitFor(
            [&] {
                // The condition also acts: it closes a tutorial found on top, then reports whether
                // the level below is running.
                if (dynamic_cast<gorvix::HowToPlayView*>(active()))
                    nav()->popView();
                return playing();
            },
            120))
            << "level " << number;
        return d;
    }
    // False as well while another screen covers the game, because game() is null then.
    bool playing() const { return game() && game()->world().world().gameState() == "playing"; }
    /// Steers the dog by the keys of a level's reference solution.
    void playSolution(std::uint32_t number) {
        char level[32];
        // Pads to two digits at least: 1 becomes "level_01" and 100 becomes "level_100".
        std::snprintf(level, sizeof level, "level_%02u", number);
        // Fetched once at the start, because game() turns null as soon as the level-complete
        // screen is on top.
        MyWorld& world = game()->world().world();
        std::string error;
        ASSERT_TRUE(testsupport::playSolutionByKeys(level, runtime->stage(), [&] { frames(1); },
                                                    world, error))
            << error;
        // Stops on the first frame after play ends, while the state still tells the result; the
        // world moves on to another state when the level is closed.
        waitFor([&] { return world.gameState() != "playing"; });
        ASSERT_EQ(world.gameState(), "success") << level;
    }
    // Null if the screen has not come within 30 frames, which is why callers assert on the result.
    LevelCompleteView* levelComplete() {
        waitFor([&] { return dynamic_cast<LevelCompleteView*>(active()) != nullptr; }, 30);
        return dynamic_cast<LevelCompleteView*>(active());
    }
};

TEST_F(EndScreensScenario, WinCountUpNextAndPlayTheNextLevel) {
    GameScreenDataPtr d = openLevel(1);
    playSolution(1);
    LevelCompleteView* done = levelComplete();
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->level(), &gameData().chapter(0).level(0));
    EXPECT_TRUE(app->application().currentMusic().empty()) << "no music on this screen";
    EXPECT_FALSE(done->buttonsBox()->visible());

    // Ten samples, 15 frames apart, follow the total over 150 frames. Neighbours may be equal, but
    // none may fall, and the last must exceed the first.
    std::vector<std::int32_t> totals;
    for (int i = 0; i < 10; ++i) {
        frames(15);
        totals.push_back(done->totalField()->value());
    }
    EXPECT_LT(totals.front(), totals.back()) << "the points count up";
    EXPECT_TRUE(std::is_sorted(totals.begin(), totals.end()));
    ASSERT_TRUE(waitFor([&] { return done->buttonsBox()->visible(); }, 300));
    // Once the buttons are out the counting is over, so the field must match the points stored for
    // the level.
    EXPECT_EQ(done->totalField()->value(),
              std::int32_t(gameData().chapter(0).level(0).stats()->totalPoints()));

    tap(*done->nextButton());
    ASSERT_TRUE(waitFor([&] { return playing(); }, 120));
    // The data handed over by openLevel() is carried on to the next level, with no new object made
    // for it.
    EXPECT_EQ(d->levelIndex, 1u);
    EXPECT_EQ(d->globalIndex, 1u);
    EXPECT_EQ(game()->world().world().gameState(), "playing");

    playSolution(2);
    LevelCompleteView* second = levelComplete();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(LevelCompleteView::s_levelsCompleted_Ads, 2);
    ASSERT_TRUE(waitFor([&] { return second->buttonsBox()->visible(); }, 300));
    tap(*second->levelsButton());
    frames(3);
    EXPECT_EQ(game(), nullptr) << "Levels leaves the game screen";
}

TEST_F(EndScreensScenario, LoseByTheCountdownThenTryAgain) {
    openLevel(3);
    // Level 3 has index 2 in the first chapter.
    ILevel& level = gameData().chapter(0).level(2);
    std::uint32_t attempts = level.stats()->attempts();
    // Nobody plays, so the countdown has to run out. The limit is its length plus five seconds at
    // 60 frames each: 120 seconds would allow 7500 frames.
    ASSERT_TRUE(waitFor([&] { return dynamic_cast<LevelFailView*>(active()) != nullptr; },
                        60 * int(level.maxTime() + 5)));
    auto* fail = dynamic_cast<LevelFailView*>(active());
    ASSERT_TRUE(waitFor([&] { return fail->tryAgainButton()->visible(); }, 200));
    tap(*fail->tryAgainButton());
    ASSERT_TRUE(waitFor([&] { return playing(); }, 120)) << "the same level again";
    EXPECT_EQ(level.stats()->attempts(), attempts + 1);
}

TEST_F(EndScreensScenario, PauseAndResume) {
    openLevel(2);
    frames(30);
    // Kept for the comparison at the very end, after the pause and the trip to the settings.
    std::uint32_t timeLeft = game()->world().timeLeft();
    key(platform::Keyboard::BACK);
    auto* pause = dynamic_cast<PauseView*>(active());
    // The condition stores the view it finds, so `pause` is set once the wait succeeds.
    ASSERT_TRUE(
        waitFor([&] { return (pause = dynamic_cast<PauseView*>(active())) != nullptr; }, 10));
    EXPECT_NE(pause->capture(), nullptr) << "the frozen game shows behind the curtain";
    EXPECT_EQ(app->application().currentMusic(), SoundMap::bubbles);
    ASSERT_TRUE(waitFor([&] { return pause->buttonsContainer()->visible(); }, 120));
    // Stays paused for a while, so that a countdown still running underneath would show.
    frames(120);

    // Through the settings and back: the screen is built again, without the released picture,
    // and plays its curtain again, over the same music.
    tap(*pause->settingsButton());
    ASSERT_TRUE(waitFor(
        [&] {
            return active()->name() == "SettingsView" ||
                   dynamic_cast<PauseView*>(active()) == nullptr;
        },
        10));
    EXPECT_EQ(dynamic_cast<PauseView*>(active()), nullptr) << "the settings screen is on top";
    key(platform::Keyboard::BACK);
    // The pause screen has been built again, so the pointer is fetched anew before it is used.
    ASSERT_TRUE(
        waitFor([&] { return (pause = dynamic_cast<PauseView*>(active())) != nullptr; }, 10));
    EXPECT_EQ(pause->capture(), nullptr);
    ASSERT_NE(pause->backAnimation(), nullptr);
    EXPECT_TRUE(pause->backAnimation()->isPlaying());
    ASSERT_TRUE(waitFor([&] { return pause->buttonsContainer()->visible(); }, 120));
    EXPECT_EQ(app->application().currentMusic(), SoundMap::bubbles);
    frames(60);

    tap(*pause->resumeButton());
    ASSERT_TRUE(waitFor([&] { return playing(); }, 60));
    // At least 180 frames have passed since the pause opened, and none of them may have cost time.
    EXPECT_EQ(game()->world().timeLeft(), timeLeft) << "the countdown stood still while paused";
}

// Back from the background onto a running level: whether a pause screen opened on the way
// (as it does here) or the level runs on, a pause screen shows its buttons and resumes.
TEST_F(EndScreensScenario, PauseAroundABackgroundReturnShowsItsButtons) {
    openLevel(2);
    frames(10);
    window(SDL_WINDOWEVENT_MINIMIZED);
    window(SDL_WINDOWEVENT_RESTORED);
    frames(5);
    // The first round takes whatever the return from the background left on top; the second starts
    // from the level just resumed and so opens its pause by key.
    for (int round = 0; round < 2; ++round) {
        if (!dynamic_cast<PauseView*>(active())) {
            ASSERT_TRUE(waitFor([&] { return playing(); }, 60)) << round;
            key(platform::Keyboard::BACK);
        }
        PauseView* pause = nullptr;
        ASSERT_TRUE(
            waitFor([&] { return (pause = dynamic_cast<PauseView*>(active())) != nullptr; }, 10))
            << round;
        ASSERT_TRUE(waitFor([&] { return pause->buttonsContainer()->visible(); }, 120)) << round;
        tap(*pause->resumeButton());
        ASSERT_TRUE(waitFor([&] { return playing(); }, 60)) << round;
        // Lets the level run a little before the next round pauses it.
        frames(10);
    }
}

// Level 100 names the final screen: won by its reference solution, Next shows the final picture.
TEST_F(EndScreensScenario, TheLastLevelEndsOnTheFinalScreen) {
    // Level 100 is the twentieth of the fifth chapter. The cast gives null for a level that does
    // not name its own closing view.
    auto* last = dynamic_cast<IViewAwareLevel*>(&gameData().chapter(4).level(19));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->completeView(), "FinalScreenView");
    openLevel(100);
    playSolution(100);
    LevelCompleteView* done = levelComplete();
    ASSERT_NE(done, nullptr);
    ASSERT_TRUE(waitFor([&] { return done->buttonsBox()->visible(); }, 300));
    tap(*done->nextButton());
    ASSERT_TRUE(waitFor([&] { return dynamic_cast<FinalScreenView*>(active()) != nullptr; }, 30));
    frames(5);
    EXPECT_EQ(app->application().currentMusic(), SoundMap::theme);
    tap(*active());
    // One view left on the stack means that the game, level-complete and final screens have all
    // been taken off.
    ASSERT_TRUE(waitFor([&] { return nav()->length() == 1; }, 30));
    EXPECT_EQ(game(), nullptr);
}

} // namespace
