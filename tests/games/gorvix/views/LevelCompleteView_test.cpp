/*
 * Runs the level-complete screen inside a whole headless program and checks its score count-up,
 * its sounds and the ways out of it. A test opens the screen with the data of a win, lets
 * simulated time pass, then leaves by a button or the back key and reads the action that reached
 * the game screen. An exit can be held up by a rate prompt or a full-screen ad, and the tests
 * answer or end these by hand to see whether the exit goes on. Wins are counted in a static that
 * outlives a screen, so the fixture resets it before each test.
 */
#include "games/gorvix/views/LevelCompleteView.h"

#include "games/gorvix/beans/Beans.h"
#include "games/gorvix/beans/RateAppController.h"
#include "games/gorvix/popups/RatePopup.h"
#include "games/gorvix/stats/LevelStats.h"
#include "games/gorvix/views/FinalScreenView.h"
#include "mobile/components/spriteSheet/BitmapNumericText.h"
#include "mobile/components/spriteSheet/SpriteSheet.h"
#include "mobile/events/ActionEvent.h"
#include "mobile/gameEngines/sound/ISoundPlayer.h"
#include "support/doubles/FakeAudioBackend.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Effect.h"
#include "platform/ui/Group.h"
#include "platform/ui/Image.h"
#include "platform/ui/MovieClip.h"
#include "platform/ui/PopUpManager.h"
#include "support/EndScreensAppBed.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace gorvix;
using endtest::EndScreensAppBed;

namespace {

/// A full-screen ad stand-in: records each ask, shows an ad when told, and ends it on demand.
struct FakeAd {
    // Gets one entry per request and the value is always true, so only its size or emptiness tells
    // something.
    std::vector<bool> asked;
    // While this is false the request is refused and its callback dropped, so the screen goes on
    // without waiting.
    bool show = false;
    std::function<void()> pending;
    int clears = 0;
    // The callbacks keep a pointer to this object, so it has to stay in place for as long as the
    // view may call them.
    void attach(LevelCompleteView& view) {
        view.setFullScreenAd(
            [this](std::function<void()> onEnd) {
                asked.push_back(true);
                if (show)
                    pending = std::move(onEnd);
                return show;
            },
            [this] {
                ++clears;
                pending = nullptr;
            });
    }
    void end() {
        // The callback is moved out before it runs because it can make the screen leave, and
        // leaving may clear the pending request. Calling the member itself would then destroy the
        // function while it is running. A second end() finds nothing pending and does nothing.
        auto cb = std::move(pending);
        pending = nullptr;
        if (cb)
            cb();
    }
};

constexpr const char* TICK = "sounds/score_tick.ogg";

// Returns a reference into the program's own store, so a value set through it is what the rate
// rules read next.
platform::LocalStore& rateStore(EndScreensAppBed& bed) {
    return bed.app->injector().getById<SharedObject>("sharedObject_rate").data;
}
/// The game screen has been shown often enough in this run for the rate prompt to be due (the
/// program poses as iOS by default; a first run on a fresh store wants a rating).
void ratePromptDue(EndScreensAppBed& bed) {
    ASSERT_TRUE(bed.app->injector().get<RateAppController>().ratePopupRequired());
    rateStore(bed).set(RateAppController::ID_TIMES_PLAYED, RateAppController::SHOW_AFTER_PLAYS);
}
// Looks at the topmost modal popup only. With no popup open the cast gets null and yields null, so
// the answer is false.
bool ratePromptOpen(EndScreensAppBed& bed) {
    return dynamic_cast<RatePopup*>(bed.ui().popUps().topModalPopUp()) != nullptr;
}
void pressBack(EndScreensAppBed& bed) {
    bed.stage().keyDown(platform::Keyboard::BACK);
    bed.stage().keyUp(platform::Keyboard::BACK);
    bed.frames(2);
}
/// Leaves the screen by a button or the back key.
void leaveBy(EndScreensAppBed& bed, LevelCompleteView& v, const std::string& exit) {
    // A name other than the three buttons falls through to the back key, so a misspelled exit
    // would quietly test that instead.
    if (exit == "next")
        bed.tapOn(*v.nextButton());
    else if (exit == "replay")
        bed.tapOn(*v.replayButton());
    else if (exit == "levels")
        bed.tapOn(*v.levelsButton());
    else
        pressBack(bed);
    bed.frames(2);
}

/// The program on a window of W x H (ratios W / 800 and H / 480).
template <int W, int H> struct LevelCompleteOn : ::testing::Test {
    EndScreensAppBed bed{W, H};
    FakeAd ad;

    // The counter is static and would carry over from the test before, which would shift the wins
    // that ask for an ad.
    LevelCompleteOn() { LevelCompleteView::s_levelsCompleted_Ads = 0; }

    /// How often the audio device was asked to start, or to stop, the asset.
    int calls(platform::FakeAudioBackend::Call::Kind kind, const std::string& asset) const {
        const auto& all = bed.audio->calls();
        return int(std::count_if(all.begin(), all.end(), [&](const auto& c) {
            return c.kind == kind && c.asset == asset;
        }));
    }
    int playsOf(const std::string& asset) const {
        return calls(platform::FakeAudioBackend::Call::Kind::Play, asset);
    }
    int stopsOf(const std::string& asset) const {
        return calls(platform::FakeAudioBackend::Call::Kind::Stop, asset);
    }
    // Asks what is playing at this moment, unlike the counts above, which look at past calls.
    bool sounding(const std::string& asset) const {
        for (const auto& p : bed.audio->playing())
            if (p.sound && p.sound->asset() == asset)
                return true;
        return false;
    }
    /// The screen sounds the audio device started since forgetSounds(), tick and theme aside.
    std::vector<std::string> screenSounds() const {
        std::vector<std::string> out;
        for (const auto& c : bed.audio->calls())
            if (c.kind == platform::FakeAudioBackend::Call::Kind::Play && c.asset != TICK &&
                c.asset != "sounds/theme.ogg")
                out.push_back(c.asset);
        return out;
    }
    void forgetSounds() { bed.audio->clearCalls(); }
    bool soundPaused() { return bed.app->injector().get<mobile::ISoundPlayer>().isSoundStopped(); }

    LevelCompleteView* open(std::uint32_t level = 5, bool highscore = false) {
        auto* v = bed.open<LevelCompleteView>(LevelCompleteView::NAME,
                                              std::any(bed.winData(level, highscore)));
        if (v)
            ad.attach(*v);
        return v;
    }
    /// The second win of the run, whose Next asks for an ad, with one on its way.
    LevelCompleteView* secondWinWithAnAd() {
        open(1);
        bed.nav->popView();
        bed.frames(2);
        LevelCompleteView* v = open(2);
        settle();
        ad.show = true;
        return v;
    }
    /// Lets the opening animation run to its end.
    void settle() { bed.run(3000); }
    void backKey() { pressBack(bed); }
};
using LevelComplete = LevelCompleteOn<800, 480>;
using LevelCompleteAtOnePointTwo = LevelCompleteOn<960, 576>;

// Counts below 2 share the lowest caption and counts from 3 up share the highest, so 4 stars gives
// the same frame as 3.
TEST(LevelCompleteCaption, ByStars) {
    struct Case {
        std::uint32_t stars;
        const char* frame;
    };
    for (Case c :
         {Case{0, "very_smart0000"}, Case{1, "very_smart0000"}, Case{2, "truly_brainy0000"},
          Case{3, "wow_genius0000"}, Case{4, "wow_genius0000"}})
        EXPECT_EQ(LevelCompleteView::getTextForCompasses(c.stars), c.frame) << c.stars;
}

// The banner starts a distance below its final place and rises by that distance, which is 100
// times the ratio rounded down. For 1.234 that is 123.4, so 123; x is 30 * 1.234 = 37.02, and y is
// the box's y plus 145 * 1.234 plus those 123.
TEST(LevelCompleteBanner, RisesByTheFlooredMoveToItsPlace) {
    struct Case {
        double ratioMin, boxY;
        double x, y, rise;
    };
    for (Case c : {Case{1, 24, 30, 24 + 145 + 100, 100}, Case{1.2, 28.8, 36, 28.8 + 174 + 120, 120},
                   Case{1.234, 0, 37.02, 145 * 1.234 + 123, 123}}) {
        auto at = LevelCompleteView::highscorePlacement(c.ratioMin, c.boxY);
        EXPECT_DOUBLE_EQ(at.x, c.x) << c.ratioMin;
        EXPECT_DOUBLE_EQ(at.y, c.y) << c.ratioMin;
        EXPECT_DOUBLE_EQ(at.rise, c.rise) << c.ratioMin;
    }
}

TEST_F(LevelComplete, ShowsTheRunAndCountsUpWithTheTick) {
    // With a 100 ms tick, 700 ms of counting needs several passes, and each pass shows up as a
    // separate Play call.
    bed.audio->setLength(TICK, 100); // many passes inside the count-up
    LevelCompleteView* v = open(5);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->title(), "Success");
    EXPECT_FALSE(v->actionBarVisible());
    EXPECT_EQ(v->caption()->frame(), "wow_genius0000") << "5 of 145 seconds used: three stars";
    EXPECT_EQ(v->totalField()->value(), 0);
    EXPECT_FALSE(v->buttonsBox()->visible());
    // The requests name what the screen asked the sound player for, while screenSounds() shows
    // what reached the audio device. Checking both tells a missing request from one that was never
    // played.
    EXPECT_EQ(bed.soundRequests, (std::vector<std::string>{"whoosh", "victory"}));
    EXPECT_EQ(screenSounds(),
              (std::vector<std::string>{"sounds/whoosh.ogg", "sounds/victory.ogg"}));

    bed.run(700);
    EXPECT_GT(playsOf(TICK), 1) << "the tick loops while counting";
    EXPECT_TRUE(sounding(TICK));
    std::int32_t midway = v->totalField()->value();
    EXPECT_GT(midway, 0);
    settle();
    const LevelStats* stats = v->level()->stats();
    EXPECT_EQ(v->totalField()->value(), std::int32_t(stats->totalPoints()));
    EXPECT_GT(v->totalField()->value(), midway);
    EXPECT_EQ(v->levelField()->value(), std::int32_t(stats->levelPoints() + stats->gameScore()))
        << "the level row holds the level's points and the maze's";
    EXPECT_GT(stats->gameScore(), 0u);
    EXPECT_EQ(v->levelField()->value() + v->timeField()->value(), v->totalField()->value())
        << "the rows add up";
    // However many passes were played, the loop ends with a single Stop.
    EXPECT_EQ(stopsOf(TICK), 1);
    EXPECT_FALSE(sounding(TICK));
    EXPECT_TRUE(v->buttonsBox()->visible());
    EXPECT_EQ(v->currentState(), "buttons");
}

// The counter runs from 1 to 5 over the five wins, so the ad is asked for at 2 and 4. The requests
// are cleared before each click so that an earlier win's request is not counted again.
TEST_F(LevelComplete, AdOnEverySecondWinOfTheRun) {
    std::vector<bool> asked;
    for (int win = 0; win < 5; ++win) {
        LevelCompleteView* v = open(1 + win);
        ASSERT_NE(v, nullptr);
        ad.asked.clear();
        v->onNextClicked();
        // Reads whether this click asked; a refused request still counts as asked, although the
        // screen then goes on.
        asked.push_back(!ad.asked.empty());
        bed.frames(2);
        ASSERT_EQ(bed.lastAction(), "next-level") << "no ad shown: it goes on at once";
    }
    EXPECT_EQ(asked, (std::vector<bool>{false, true, false, true, false}));
    EXPECT_EQ(LevelCompleteView::s_levelsCompleted_Ads, 5);
}

TEST_F(LevelComplete, ReturningFromTheBackgroundNeitherCountsNorReplays) {
    LevelCompleteView* v = open();
    settle();
    ASSERT_EQ(LevelCompleteView::s_levelsCompleted_Ads, 1);
    // This list is compared by size since it still holds the opening's requests. The device log is
    // cleared instead, so there an empty list is expected.
    std::size_t sounds = bed.soundRequests.size();
    forgetSounds();
    bed.toBackgroundAndBack();
    EXPECT_EQ(LevelCompleteView::s_levelsCompleted_Ads, 1);
    EXPECT_FALSE(v->creationAnimation()->isPlaying());
    EXPECT_EQ(bed.soundRequests.size(), sounds) << "no second whoosh and victory";
    EXPECT_EQ(screenSounds(), std::vector<std::string>{});
    EXPECT_EQ(bed.active(), v);
}

TEST_F(LevelComplete, EveryExitLeavesItsObject) {
    struct Case {
        const char* exit;
        const char* action;
    };
    // The back key leaves the same object as the levels button, so the game screen cannot tell the
    // two apart.
    for (Case c : {Case{"next", "next-level"}, Case{"replay", "replay"}, Case{"levels", "levels"},
                   Case{"back", "levels"}}) {
        LevelCompleteView* v = open(3);
        settle();
        leaveBy(bed, *v, c.exit);
        bed.frames(2);
        EXPECT_EQ(bed.active()->name(), "game") << c.exit;
        EXPECT_EQ(bed.lastAction(), c.action) << c.exit;
    }
}

// The rate rules prompt once a run, so each exit gets a program of its own.
TEST(LevelCompleteRateCheck, EveryButtonAsksButTheBackKeyPopsWithout) {
    struct Case {
        const char* exit;
        const char* action;
        bool asks;
    };
    for (Case c : {Case{"next", "next-level", true}, Case{"replay", "replay", true},
                   Case{"levels", "levels", true}, Case{"back", "levels", false}}) {
        EndScreensAppBed bed;
        // Made due before the screen opens, so that the first exit from it meets the prompt.
        ratePromptDue(bed);
        auto* v =
            bed.open<LevelCompleteView>(LevelCompleteView::NAME, std::any(bed.winData(3, false)));
        ASSERT_NE(v, nullptr) << c.exit;
        bed.run(3000);
        leaveBy(bed, *v, c.exit);
        bed.frames(2);
        EXPECT_EQ(ratePromptOpen(bed), c.asks) << c.exit;
        // Showing the prompt sets the play count back to 0. The back key does not prompt, so the
        // count stays at its threshold.
        EXPECT_EQ(rateStore(bed).get(RateAppController::ID_TIMES_PLAYED),
                  nlohmann::json(c.asks ? 0 : RateAppController::SHOW_AFTER_PLAYS))
            << c.exit;
        if (c.asks) {
            EXPECT_EQ(bed.active(), v) << c.exit << ": the screen waits for the answer";
            // The exit that was clicked is held, not dropped: this answer lets it run with its own
            // action.
            bed.shared().dispatchEvent(
                mobile::ActionEvent(mobile::ActionEvent::RATE_APP_REMIND_ME));
            bed.frames(2);
        }
        EXPECT_EQ(bed.active()->name(), "game") << c.exit;
        EXPECT_EQ(bed.lastAction(), c.action) << c.exit;
    }
}

// Answering "now" drops the held replay instead of carrying it out, so the screen stays until the
// user picks an exit again. The test then leaves by Next to show that no second prompt stands in
// the way.
TEST_F(LevelComplete, RateNowKeepsTheScreenAndTheNextExitAsksNoMore) {
    ratePromptDue(bed);
    LevelCompleteView* v = open();
    settle();
    v->onReplayClicked();
    bed.frames(2);
    EXPECT_TRUE(ratePromptOpen(bed));
    EXPECT_EQ(bed.active(), v) << "the prompt opened: the screen waits";
    EXPECT_TRUE(v->waitingForRateAnswer());

    bed.shared().dispatchEvent(mobile::ActionEvent(mobile::ActionEvent::RATE_APP_NOW));
    bed.frames(2);
    EXPECT_EQ(bed.active(), v) << "rate now: the screen stays";

    // Prompted once in this run: the next exit goes on at once.
    v->onNextClicked();
    bed.frames(2);
    EXPECT_EQ(bed.lastAction(), "next-level");
}

TEST_F(LevelComplete, RemindMeLetsTheHeldExitGoOn) {
    LevelCompleteView* v = open();
    settle();
    // Made due only after the screen has opened and still prompted for, so the play count is
    // looked at when leaving rather than when opening.
    ratePromptDue(bed);
    v->onReplayClicked();
    bed.frames(2);
    ASSERT_TRUE(ratePromptOpen(bed));
    ASSERT_EQ(bed.active(), v);
    bed.shared().dispatchEvent(mobile::ActionEvent(mobile::ActionEvent::RATE_APP_REMIND_ME));
    bed.frames(2);
    EXPECT_EQ(bed.active()->name(), "game");
    EXPECT_EQ(bed.lastAction(), "replay");
}

// Rate answers arrive on a shared dispatcher that the screen also hears when it never asked. It
// may act on one only while an exit is held.
TEST_F(LevelComplete, ARateAnswerWithoutAPromptPopsNothing) {
    LevelCompleteView* v = open();
    settle();
    bed.shared().dispatchEvent(mobile::ActionEvent(mobile::ActionEvent::RATE_APP_NEVER));
    bed.frames(2);
    EXPECT_EQ(bed.active(), v);
}

TEST_F(LevelCompleteAtOnePointTwo, NewRecordRaisesTheBannerWithOneWhoosh) {
    LevelCompleteView* v = open(2, true);
    settle();
    // Both logs are cleared after the opening so that its own whoosh and victory do not count
    // towards the banner.
    bed.soundRequests.clear();
    forgetSounds();
    ASSERT_NE(v->bee(), nullptr);
    // Called by hand, so the test does not depend on how long the bee's clip runs.
    v->onBeeComplete();
    auto at = LevelCompleteView::highscorePlacement(1.2, v->milestonesBox()->y());
    EXPECT_TRUE(v->highscoreText()->visible());
    EXPECT_DOUBLE_EQ(v->highscoreText()->y(), at.y);
    bed.run(800);
    // The window has ratio 1.2, so the rise is 100 * 1.2 = 120 and x is 30 * 1.2 = 36. The 800 ms
    // are enough for the whole move.
    EXPECT_DOUBLE_EQ(v->highscoreText()->y(), at.y - 120);
    EXPECT_DOUBLE_EQ(v->highscoreText()->x(), 36);
    EXPECT_EQ(bed.soundRequests, (std::vector<std::string>{"whoosh"}));
    EXPECT_EQ(screenSounds(), (std::vector<std::string>{"sounds/whoosh.ogg"}));
}

// The end of the bee has two outcomes: a record raises the banner with a whoosh, while no record
// leaves the banner hidden and plays victory.
TEST_F(LevelComplete, WithoutARecordTheBeeEndsOnVictory) {
    LevelCompleteView* v = open(2, false);
    settle();
    bed.soundRequests.clear();
    forgetSounds();
    v->onBeeComplete();
    EXPECT_FALSE(v->highscoreText()->visible());
    EXPECT_EQ(bed.soundRequests, (std::vector<std::string>{"victory"}));
    EXPECT_EQ(screenSounds(), (std::vector<std::string>{"sounds/victory.ogg"}));
}

TEST_F(LevelComplete, TheBeeFliesAndItsLastFrameEndsIt) {
    LevelCompleteView* v = open(2, false);
    ASSERT_NE(v->bee(), nullptr);
    EXPECT_FALSE(v->bee()->isPlaying());
    bed.run(600);
    EXPECT_TRUE(v->bee()->isPlaying()) << "the bee starts after the opening part";
    bed.run(4000);
    EXPECT_FALSE(v->bee()->isPlaying());
    // Frames are counted from 1, so the last frame's number equals the total.
    EXPECT_EQ(v->bee()->currentFrame(), v->bee()->totalFrames());
    ASSERT_FALSE(bed.soundRequests.empty());
    EXPECT_EQ(bed.soundRequests.back(), "victory");
    ASSERT_FALSE(screenSounds().empty());
    EXPECT_EQ(screenSounds().back(), "sounds/victory.ogg");
}

// The tick is endless: whatever cuts the count-up short, it must not outlive the screen.
TEST_F(LevelComplete, LeavingDuringTheCountUpStopsTheTick) {
    for (const char* way : {"levels", "back"}) {
        LevelCompleteView* v = open();
        // At 700 ms the count-up is still running and the buttons are hidden. The levels handler
        // is therefore called directly instead of being tapped.
        bed.run(700);
        ASSERT_TRUE(v->creationAnimation()->isPlaying());
        ASSERT_TRUE(sounding(TICK)) << way;
        // The log is not cleared between the two rounds, so the second round has to compare
        // against the stops already counted.
        int stops = stopsOf(TICK);
        if (std::string(way) == "back")
            backKey();
        else
            v->onLevelsClicked();
        bed.frames(2);
        EXPECT_EQ(bed.active()->name(), "game") << way;
        EXPECT_GT(stopsOf(TICK), stops) << way;
        EXPECT_FALSE(sounding(TICK)) << way;
        // Taken once the screen has gone. An unchanged count two seconds later shows that the loop
        // was not started again.
        int plays = playsOf(TICK);
        bed.run(2000);
        EXPECT_EQ(playsOf(TICK), plays) << way;
        EXPECT_FALSE(sounding(TICK)) << way;
    }
}

TEST_F(LevelComplete, AnAdOnItsWayHoldsNextAndPausesTheSound) {
    LevelCompleteView* v = secondWinWithAnAd();
    v->onNextClicked();
    EXPECT_TRUE(v->loading()->visible());
    EXPECT_TRUE(soundPaused());
    // Without the ad these frames would be enough to leave, so staying shows that the screen is
    // waiting.
    bed.frames(3);
    EXPECT_EQ(bed.active(), v);
    ad.end();
    bed.frames(2);
    EXPECT_FALSE(soundPaused());
    EXPECT_EQ(bed.lastAction(), "next-level");
    EXPECT_GE(ad.clears, 1);
}

TEST_F(LevelComplete, AnAdEndingInTheBackgroundGoesOnWhenTheAppIsBack) {
    LevelCompleteView* v = secondWinWithAnAd();
    v->onNextClicked();
    // The flag is a static shared by the whole program. The test sets it back itself, and since
    // only EXPECT checks lie in between, a failure there does not skip that step.
    GorvixGlobals::applicationActive = false;
    ad.end();
    bed.frames(5);
    EXPECT_EQ(bed.active(), v) << "never while in the background";
    GorvixGlobals::applicationActive = true;
    bed.frames(3);
    EXPECT_EQ(bed.lastAction(), "next-level");
    // Counts the objects handed back so far, so a second pass through the exit would show up as an
    // extra one.
    std::size_t n = bed.returns.size();
    bed.frames(5);
    EXPECT_EQ(bed.returns.size(), n) << "it goes on once";
}

// An ad that ends after its screen has gone must not act on the screen then shown.
TEST_F(LevelComplete, AnAdEndingAfterTheScreenLeftDoesNothingButResumeTheSound) {
    LevelCompleteView* v = secondWinWithAnAd();
    std::function<void()> late;
    // Replaces the fixture's callbacks, because those drop the pending function when the request
    // is cleared. Here it is kept in a local variable so the test can still call it after the
    // screen has left.
    v->setFullScreenAd(
        [&](std::function<void()> onEnd) {
            late = std::move(onEnd);
            return true;
        },
        [&] { ++ad.clears; });
    v->onNextClicked();
    ASSERT_TRUE(soundPaused());
    backKey();
    EXPECT_EQ(bed.active()->name(), "game");
    EXPECT_EQ(bed.lastAction(), "levels");
    EXPECT_EQ(ad.clears, 1) << "the pending request is forgotten";
    EXPECT_FALSE(soundPaused()) << "the sound paused for the ad comes back";
    std::size_t n = bed.returns.size();
    late();
    bed.frames(3);
    EXPECT_EQ(bed.active()->name(), "game");
    EXPECT_EQ(bed.returns.size(), n);
}

TEST_F(LevelComplete, NextOnTheLastLevelShowsTheFinalScreenAndATapGoesHome) {
    LevelCompleteView* v = open(100);
    settle();
    // This is the first win of the run, so no ad is asked for and the final screen follows
    // directly.
    v->onNextClicked();
    bed.frames(3);
    auto* final = dynamic_cast<FinalScreenView*>(bed.active());
    ASSERT_NE(final, nullptr);
    EXPECT_EQ(final->music(), "theme");
    EXPECT_EQ(bed.nav->length(), 2) << "it took the level-complete screen's place";
    ASSERT_NE(final->contentPicture(), nullptr);
    ASSERT_NE(final->contentPicture()->texture(), nullptr);
    // At 800 x 480 the ratio is 1, so the picture is expected at half its texture's width.
    EXPECT_DOUBLE_EQ(final->contentPicture()->width() * final->contentPicture()->scaleX(),
                     final->contentPicture()->texture()->width() / 2.0)
        << "its pixels at ratioMin / CONTENT_SCALE";
    bed.tapAt(400, 240);
    bed.frames(3);
    EXPECT_EQ(bed.active()->name(), "game") << "back to the first screen";
    EXPECT_EQ(bed.nav->length(), 1);
}

} // namespace
