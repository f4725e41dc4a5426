/*
 * Opens the pause and fail screens above a view named "game" and checks what they hand back when
 * they close. A test opens a screen through the bed, lets its animation run, then leaves by a tap
 * or the Back key and reads the newest entry of bed.returns. Other tests follow the frozen picture
 * given to the pause screen, which must be released exactly when the curtain ends, and the return
 * from the background. The rest cover scaling by density and the popup behind the ad-free buttons,
 * including the one on the level complete screen.
 */
#include "games/gorvix/views/LevelCompleteView.h"
#include "games/gorvix/views/LevelFailView.h"
#include "games/gorvix/views/PauseView.h"

#include "games/gorvix/views/SettingsView.h"
#include "mobile/components/spriteSheet/AnimatedSpriteSheet.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Group.h"
#include "platform/ui/Image.h"
#include "platform/ui/MovieClip.h"
#include "platform/ui/PopUpManager.h"
#include "support/EndScreensAppBed.h"

#include <gtest/gtest.h>

using namespace gorvix;
using endtest::EndScreensAppBed;

namespace {

struct Screens : ::testing::Test {
    EndScreensAppBed bed;

    // The picture is shared, so a test that keeps its own pointer can still ask whether the screen
    // disposed it.
    PauseView* openPause(std::shared_ptr<platform::Texture> picture, bool background = false) {
        return bed.open<PauseView>(PauseView::NAME,
                                   std::any(PauseData{std::move(picture), background}));
    }
    LevelFailView* openFail() {
        return bed.open<LevelFailView>(LevelFailView::NAME,
                                       std::any(LevelData{&bed.gameData().chapter(0).level(0)}));
    }
    // Presses and releases Back, then gives the navigator two frames to act on it.
    void backKey() {
        bed.stage().keyDown(platform::Keyboard::BACK);
        bed.stage().keyUp(platform::Keyboard::BACK);
        bed.frames(2);
    }
    /// Lets the curtain play to its last frame.
    void curtain() { bed.frames(80); }
};

// Back counts as resume. The background flag given at opening comes back only with resume, as true
// or false; the other exits leave that optional empty, which is not the same as false.
TEST_F(Screens, PauseReturnObjects) {
    struct Case {
        const char* exit;
        bool background;
        const char* action;
    };
    for (Case c : {Case{"resume", false, "resume"}, Case{"resume", true, "resume"},
                   Case{"back", true, "resume"}, Case{"back", false, "resume"},
                   Case{"levels", false, "levels"}, Case{"menu", false, "main-menu"}}) {
        PauseView* v = openPause(nullptr, c.background);
        ASSERT_NE(v, nullptr);
        // The buttons stay hidden until the curtain has ended, so a tap before that would find
        // nothing.
        curtain();
        std::string exit = c.exit;
        if (exit == "back")
            backKey();
        else
            bed.tapOn(exit == "resume"   ? *v->resumeButton()
                      : exit == "levels" ? *v->levelsButton()
                                         : *v->menuButton());
        bed.frames(2);
        ASSERT_EQ(bed.active()->name(), "game") << c.exit;
        auto* left = viewDataAs<ViewAction>(bed.returns.back());
        ASSERT_NE(left, nullptr) << c.exit;
        EXPECT_EQ(left->action, c.action) << c.exit;
        if (left->action == ViewAction::RESUME)
            EXPECT_EQ(left->restoredFromBackground, c.background) << c.exit;
        else
            EXPECT_FALSE(left->restoredFromBackground.has_value()) << c.exit;
    }
}

// The picture covers the change of screens while the curtain plays. When it ends the texture must
// be disposed and the capture gone, and only then do the buttons show.
TEST_F(Screens, PauseShowsTheFrozenPictureUntilTheCurtainEndsThenFreesItOnce) {
    auto picture = platform::Texture::create(800, 480, 0xFF336699);
    PauseView* v = openPause(picture);
    EXPECT_EQ(v->music(), "bubbles");
    ASSERT_NE(v->capture(), nullptr);
    ASSERT_NE(v->backAnimation(), nullptr);
    EXPECT_TRUE(v->backAnimation()->isPlaying());
    EXPECT_FALSE(v->buttonsContainer()->visible());
    curtain();
    EXPECT_EQ(v->capture(), nullptr);
    EXPECT_TRUE(picture->disposed());
    EXPECT_EQ(v->currentState(), "buttons");
    EXPECT_TRUE(v->buttonsContainer()->visible());
    EXPECT_FALSE(v->backAnimation()->isPlaying());
    // Asks for the release by hand after it has already happened, so it must bear being called
    // twice.
    v->clearPreviousViewSnapshot(); // a second release finds nothing to do
    EXPECT_TRUE(picture->disposed());
}

// Opening the settings discards the pause view, and the pop builds another from the same data,
// whose picture is disposed by now. The new view has to notice that and do without it.
TEST_F(Screens, PauseBuiltAgainAfterTheSettingsHasNoPictureAndPlaysAgain) {
    auto picture = platform::Texture::create(800, 480, 0xFF336699);
    PauseView* v = openPause(picture);
    curtain();
    v->onSettingsClick();
    bed.frames(2);
    ASSERT_NE(dynamic_cast<SettingsView*>(bed.active()), nullptr);
    bed.nav->popView();
    bed.frames(2);
    // Fetched again because v pointed to the view that was discarded.
    auto* again = dynamic_cast<PauseView*>(bed.active());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->capture(), nullptr) << "the picture was released";
    ASSERT_NE(again->backAnimation(), nullptr);
    EXPECT_TRUE(again->backAnimation()->isPlaying());
    curtain();
    EXPECT_TRUE(again->buttonsContainer()->visible());
}

TEST_F(Screens, PauseWithoutAPictureStillShowsItsButtons) {
    auto released = platform::Texture::create(8, 8);
    released->dispose();
    // A null picture and one already disposed must be treated alike: no capture, but a curtain and
    // buttons as usual.
    for (auto picture : {std::shared_ptr<platform::Texture>{}, released}) {
        PauseView* v = openPause(picture);
        EXPECT_EQ(v->capture(), nullptr);
        curtain();
        EXPECT_TRUE(v->buttonsContainer()->visible());
        // Closes the screen so that the next case opens its own above the game again.
        v->onResumeClick();
        bed.frames(2);
    }
}

TEST_F(Screens, PauseBackFromTheBackgroundKeepsItsAnimationAndButtons) {
    PauseView* v = openPause(nullptr);
    curtain();
    platform::MovieClip* clip = v->backAnimation();
    bed.toBackgroundAndBack();
    // The same clip object is expected, which shows that the return did not build the animation
    // anew.
    EXPECT_EQ(v->backAnimation(), clip);
    EXPECT_TRUE(v->buttonsContainer()->visible());
    EXPECT_DOUBLE_EQ(v->adfreeButton()->alpha(), 1);
}

// The cap on the ratio is 1 at density 160, 2 at 240 and 3 at 320, and smaller ratios pass
// unchanged: 320 with 2.5 stays 2.5, with 4 it becomes 3. The rows for 480 and 120 expect 1.
TEST(LevelFailScale, ByDensityClass) {
    struct Case {
        double dpi, ratioMin, factor;
    };
    for (Case c : {Case{160, 1.5, 1}, Case{160, 0.8, 0.8}, Case{240, 1.5, 1.5}, Case{240, 2.5, 2},
                   Case{320, 2.5, 2.5}, Case{320, 4, 3}, Case{480, 4, 1}, Case{120, 2, 1}})
        EXPECT_DOUBLE_EQ(LevelFailView::scaleFactorFor(c.dpi, c.ratioMin), c.factor)
            << c.dpi << " " << c.ratioMin;
}

TEST(ScreensOnALargeDenseScreen, FailSizesItsPartsByTheScaler) {
    EndScreensAppBed bed(2000, 1200, 240); // ratios 2.5, density class 240
    auto* v = bed.open<LevelFailView>(LevelFailView::NAME,
                                      std::any(LevelData{&bed.gameData().chapter(0).level(0)}));
    ASSERT_NE(v, nullptr);
    // Density 240 cuts the ratio of 2.5 to 2, and the buttons make up the rest: 2.5 / 2 = 1.25.
    EXPECT_DOUBLE_EQ(v->scaleFactor(), 2);
    EXPECT_DOUBLE_EQ(v->buttonScaleRatio(), 1.25);
}

TEST_F(Screens, FailWhinesOnceThenShowsTheSplashAndButton) {
    LevelFailView* v = openFail();
    EXPECT_EQ(v->title(), "Fail");
    // The bed records the whine as "<list>", and it is asked for as soon as the screen opens,
    // before the splash.
    EXPECT_EQ(std::count(bed.soundRequests.begin(), bed.soundRequests.end(), "<list>"), 1);
    EXPECT_FALSE(v->tryAgainButton()->visible());
    bed.run(1200);
    EXPECT_EQ(v->currentState(), "ready");
    EXPECT_TRUE(v->tryAgainButton()->visible());
    EXPECT_TRUE(v->splash()->visible());
    EXPECT_EQ(std::count(bed.soundRequests.begin(), bed.soundRequests.end(), "whoosh"), 1);
    bed.toBackgroundAndBack();
    EXPECT_EQ(std::count(bed.soundRequests.begin(), bed.soundRequests.end(), "<list>"), 1)
        << "no second whine after the background";
}

// A tap anywhere leaves the fail screen, before it is ready as well as after, and hands back
// nothing. Only Back carries an action, "levels".
TEST_F(Screens, FailReturnObjects) {
    struct Case {
        const char* how;
        bool wait;
        bool leavesLevels;
    };
    for (Case c : {Case{"tap", false, false}, Case{"tap", true, false}, Case{"button", true, false},
                   Case{"back", false, true}}) {
        LevelFailView* v = openFail();
        if (c.wait)
            bed.run(1200);
        // Taken just before the exit, so that a tap handled twice, by the button and by the screen
        // beneath it, would show as two returns.
        std::size_t before = bed.returns.size();
        std::string how = c.how;
        if (how == "back")
            backKey();
        else if (how == "button")
            bed.tapOn(*v->tryAgainButton());
        else
            bed.tapAt(30, 30);
        bed.frames(3);
        ASSERT_EQ(bed.active()->name(), "game") << c.how;
        ASSERT_EQ(bed.returns.size(), before + 1) << "one tap pops once: " << c.how;
        // An empty return is what tells a retry from a walk back to the levels.
        if (c.leavesLevels)
            EXPECT_EQ(bed.lastAction(), "levels") << c.how;
        else
            EXPECT_FALSE(bed.returns.back().has_value()) << c.how;
    }
}

// The offer is a modal popup and not a pushed view, so the same pause object must still be the
// active one.
TEST_F(Screens, TheAdFreeButtonsOpenTheAdFreePopupOverTheScreen) {
    PauseView* pause = openPause(nullptr);
    curtain();
    bed.tapOn(*pause->adfreeButton());
    bed.frames(2);
    EXPECT_EQ(bed.ui().popUps().modalCount(), 1);
    EXPECT_EQ(bed.active(), pause) << "the screen stays under the popup";
}

TEST_F(Screens, TheLevelCompleteAdFreeButtonOpensThePopupToo) {
    auto* complete =
        bed.open<LevelCompleteView>(LevelCompleteView::NAME, std::any(bed.winData(3, false)));
    ASSERT_NE(complete, nullptr);
    bed.tapOn(*complete->adfreeButton());
    bed.frames(2);
    EXPECT_EQ(bed.ui().popUps().modalCount(), 1);
    EXPECT_EQ(bed.active(), complete);
}

} // namespace
