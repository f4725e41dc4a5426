#include "games/gorvix/views/LevelCompleteView.h"

#include "games/gorvix/stats/LevelStats.h"
#include "games/gorvix/views/FinalScreenView.h"
#include "mobile/components/spriteSheet/BitmapNumericText.h"
#include "mobile/components/spriteSheet/SpriteSheet.h"
#include "mobile/events/ActionEvent.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Effect.h"
#include "platform/ui/Group.h"
#include "platform/ui/Image.h"
#include "platform/ui/MovieClip.h"
#include "support/EndScreensTestBed.h"

#include <gtest/gtest.h>

using namespace gorvix;
using endtest::EndScreensTestBed;

namespace {

/// A full-screen ad stand-in: records each ask, shows an ad when told, and ends it on demand.
struct FakeAd {
    std::vector<bool> asked;
    bool show = false;
    std::function<void()> pending;
    int clears = 0;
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
        auto cb = std::move(pending);
        pending = nullptr;
        if (cb)
            cb();
    }
};

struct LevelComplete : ::testing::Test {
    EndScreensTestBed bed;
    FakeAd ad;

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
    void backKey() {
        bed.h->stage.keyDown(platform::Keyboard::BACK);
        bed.h->stage.keyUp(platform::Keyboard::BACK);
        bed.frames(2);
    }
};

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
    LevelCompleteView* v = open(5);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->title(), "Success");
    EXPECT_FALSE(v->actionBarVisible());
    EXPECT_EQ(v->caption()->frame(), "wow_genius0000") << "5 of 145 seconds used: three stars";
    EXPECT_EQ(v->totalField()->value(), 0);
    EXPECT_FALSE(v->buttonsBox()->visible());
    EXPECT_EQ(bed.soundRequests, (std::vector<std::string>{"whoosh", "victory"}));

    bed.run(700);
    EXPECT_EQ(bed.playsOf("levelCompleteView", "score_tick"), 1) << "the tick loops while counting";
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
    EXPECT_EQ(bed.stopsOf("levelCompleteView", "score_tick"), 1);
    EXPECT_TRUE(v->buttonsBox()->visible());
    EXPECT_EQ(v->currentState(), "buttons");
}

TEST_F(LevelComplete, AdOnEverySecondWinOfTheRun) {
    std::vector<bool> asked;
    for (int win = 0; win < 5; ++win) {
        LevelCompleteView* v = open(1 + win);
        ASSERT_NE(v, nullptr);
        ad.asked.clear();
        v->onNextClicked();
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
    std::size_t sounds = bed.soundRequests.size();
    bed.toBackgroundAndBack();
    EXPECT_EQ(LevelCompleteView::s_levelsCompleted_Ads, 1);
    EXPECT_FALSE(v->creationAnimation()->isPlaying());
    EXPECT_EQ(bed.soundRequests.size(), sounds) << "no second whoosh and victory";
    EXPECT_EQ(bed.active(), v);
}

TEST_F(LevelComplete, EveryExitLeavesItsObject) {
    struct Case {
        const char* exit;
        const char* action;
    };
    for (Case c : {Case{"next", "next-level"}, Case{"replay", "replay"}, Case{"levels", "levels"},
                   Case{"back", "levels"}}) {
        LevelCompleteView* v = open(3);
        settle();
        std::string exit = c.exit;
        if (exit == "next")
            bed.tapOn(*v->nextButton());
        else if (exit == "replay")
            bed.tapOn(*v->replayButton());
        else if (exit == "levels")
            bed.tapOn(*v->levelsButton());
        else
            backKey();
        bed.frames(2);
        EXPECT_EQ(bed.active()->name(), "game") << c.exit;
        EXPECT_EQ(bed.lastAction(), c.action) << c.exit;
    }
    EXPECT_EQ(bed.rate().asked, 3) << "the back key pops without the rate check";
}

TEST_F(LevelComplete, RatePromptHoldsTheScreenUntilAnAnswer) {
    bed.rate().answer = true;
    LevelCompleteView* v = open();
    settle();
    v->onReplayClicked();
    bed.frames(2);
    EXPECT_EQ(bed.active(), v) << "the prompt opened: the screen waits";
    EXPECT_TRUE(v->waitingForRateAnswer());

    bed.data.shared.dispatchEvent(mobile::ActionEvent(mobile::ActionEvent::RATE_APP_NOW));
    bed.frames(2);
    EXPECT_EQ(bed.active(), v) << "rate now: the screen stays";

    bed.rate().answer = false;
    v->onNextClicked();
    bed.frames(2);
    EXPECT_EQ(bed.lastAction(), "next-level");

    LevelCompleteView* again = open();
    settle();
    bed.rate().answer = true;
    again->onReplayClicked();
    bed.frames(2);
    ASSERT_EQ(bed.active(), again);
    bed.data.shared.dispatchEvent(mobile::ActionEvent(mobile::ActionEvent::RATE_APP_REMIND_ME));
    bed.frames(2);
    EXPECT_EQ(bed.active()->name(), "game");
    EXPECT_EQ(bed.lastAction(), "replay");
}

TEST_F(LevelComplete, ARateAnswerWithoutAPromptPopsNothing) {
    LevelCompleteView* v = open();
    settle();
    bed.data.shared.dispatchEvent(mobile::ActionEvent(mobile::ActionEvent::RATE_APP_NEVER));
    bed.frames(2);
    EXPECT_EQ(bed.active(), v);
}

TEST_F(LevelComplete, NewRecordRaisesTheBannerWithOneWhoosh) {
    bed.scaler().ratio = 1.2;
    LevelCompleteView* v = open(2, true);
    settle();
    bed.soundRequests.clear();
    ASSERT_NE(v->bee(), nullptr);
    v->onBeeComplete();
    auto at = LevelCompleteView::highscorePlacement(1.2, v->milestonesBox()->y());
    EXPECT_TRUE(v->highscoreText()->visible());
    EXPECT_DOUBLE_EQ(v->highscoreText()->y(), at.y);
    bed.run(800);
    EXPECT_DOUBLE_EQ(v->highscoreText()->y(), at.y - 120);
    EXPECT_DOUBLE_EQ(v->highscoreText()->x(), 36);
    EXPECT_EQ(bed.soundRequests, (std::vector<std::string>{"whoosh"}));
}

TEST_F(LevelComplete, WithoutARecordTheBeeEndsOnVictory) {
    LevelCompleteView* v = open(2, false);
    settle();
    bed.soundRequests.clear();
    v->onBeeComplete();
    EXPECT_FALSE(v->highscoreText()->visible());
    EXPECT_EQ(bed.soundRequests, (std::vector<std::string>{"victory"}));
}

TEST_F(LevelComplete, TheBeeFliesAndItsLastFrameEndsIt) {
    LevelCompleteView* v = open(2, false);
    ASSERT_NE(v->bee(), nullptr);
    EXPECT_FALSE(v->bee()->isPlaying());
    bed.run(600);
    EXPECT_TRUE(v->bee()->isPlaying()) << "the bee starts after the opening part";
    bed.run(4000);
    EXPECT_FALSE(v->bee()->isPlaying());
    EXPECT_EQ(v->bee()->currentFrame(), v->bee()->totalFrames());
    EXPECT_EQ(bed.soundRequests.back(), "victory");
}

// The tick is endless: whatever cuts the count-up short, it must not outlive the screen.
TEST_F(LevelComplete, LeavingDuringTheCountUpStopsTheTick) {
    for (const char* way : {"levels", "back"}) {
        LevelCompleteView* v = open();
        bed.run(700);
        ASSERT_TRUE(v->creationAnimation()->isPlaying());
        int stops = bed.stopsOf("levelCompleteView", "score_tick");
        if (std::string(way) == "back")
            backKey();
        else
            v->onLevelsClicked();
        bed.frames(2);
        EXPECT_EQ(bed.active()->name(), "game") << way;
        EXPECT_GT(bed.stopsOf("levelCompleteView", "score_tick"), stops) << way;
        int plays = bed.playsOf("levelCompleteView", "score_tick");
        bed.run(2000);
        EXPECT_EQ(bed.playsOf("levelCompleteView", "score_tick"), plays) << way;
    }
}

TEST_F(LevelComplete, AnAdOnItsWayHoldsNextAndPausesTheSound) {
    LevelCompleteView* v = secondWinWithAnAd();
    v->onNextClicked();
    EXPECT_TRUE(v->loading()->visible());
    EXPECT_TRUE(bed.sound().stopped);
    bed.frames(3);
    EXPECT_EQ(bed.active(), v);
    ad.end();
    bed.frames(2);
    EXPECT_FALSE(bed.sound().stopped);
    EXPECT_EQ(bed.lastAction(), "next-level");
    EXPECT_GE(ad.clears, 1);
}

TEST_F(LevelComplete, AnAdEndingInTheBackgroundGoesOnWhenTheAppIsBack) {
    LevelCompleteView* v = secondWinWithAnAd();
    v->onNextClicked();
    GorvixGlobals::applicationActive = false;
    ad.end();
    bed.frames(5);
    EXPECT_EQ(bed.active(), v) << "never while in the background";
    GorvixGlobals::applicationActive = true;
    bed.frames(3);
    EXPECT_EQ(bed.lastAction(), "next-level");
    std::size_t n = bed.returns.size();
    bed.frames(5);
    EXPECT_EQ(bed.returns.size(), n) << "it goes on once";
}

// An ad that ends after its screen has gone must not act on the screen then shown.
TEST_F(LevelComplete, AnAdEndingAfterTheScreenLeftDoesNothingButResumeTheSound) {
    LevelCompleteView* v = secondWinWithAnAd();
    std::function<void()> late;
    v->setFullScreenAd(
        [&](std::function<void()> onEnd) {
            late = std::move(onEnd);
            return true;
        },
        [&] { ++ad.clears; });
    v->onNextClicked();
    ASSERT_TRUE(bed.sound().stopped);
    backKey();
    EXPECT_EQ(bed.active()->name(), "game");
    EXPECT_EQ(bed.lastAction(), "levels");
    EXPECT_EQ(ad.clears, 1) << "the pending request is forgotten";
    EXPECT_FALSE(bed.sound().stopped) << "the sound paused for the ad comes back";
    std::size_t n = bed.returns.size();
    late();
    bed.frames(3);
    EXPECT_EQ(bed.active()->name(), "game");
    EXPECT_EQ(bed.returns.size(), n);
}

TEST_F(LevelComplete, NextOnTheLastLevelShowsTheFinalScreenAndATapGoesHome) {
    LevelCompleteView* v = open(100);
    settle();
    v->onNextClicked();
    bed.frames(3);
    auto* final = dynamic_cast<FinalScreenView*>(bed.active());
    ASSERT_NE(final, nullptr);
    EXPECT_EQ(final->music(), "theme");
    EXPECT_EQ(bed.nav->length(), 2) << "it took the level-complete screen's place";
    ASSERT_NE(final->contentPicture(), nullptr);
    ASSERT_NE(final->contentPicture()->texture(), nullptr);
    EXPECT_DOUBLE_EQ(final->contentPicture()->width() * final->contentPicture()->scaleX(),
                     final->contentPicture()->texture()->width() / 2.0)
        << "its pixels at ratioMin / CONTENT_SCALE";
    bed.h->tap(400, 240);
    bed.frames(3);
    EXPECT_EQ(bed.active()->name(), "game") << "back to the first screen";
    EXPECT_EQ(bed.nav->length(), 1);
}

} // namespace
