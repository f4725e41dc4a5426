// Longer stretches of play: the last level and its closing picture, the rate prompt of a
// system posing as iOS, and the desktop's own input (Escape, Enter, Space, the wheel, resizes).
#include "Player.h"
#include "games/gorvix/beans/Beans.h"
#include "games/gorvix/beans/RateAppController.h"
#include "games/gorvix/components/ProgressBar.h"
#include "games/gorvix/data/IChapter.h"
#include "games/gorvix/data/IGameData.h"
#include "games/gorvix/data/ILevel.h"
#include "games/gorvix/popups/RatePopup.h"
#include "games/gorvix/views/GameScreenHud.h"
#include "games/gorvix/views/GameScreenView.h"
#include "mobile/QVAppNetwork/QVIncentives.h"
#include "mobile/QVAppNetwork/events/QVIncentivesStatusEvent.h"
#include "mobile/components/spriteSheet/BitmapText.h"
#include "mobile/events/StageEvent.h"
#include "mobile/incentives/IncentivesView.h"
#include "platform/ui/Scroller.h"

namespace player {

class Journeys : public Player {
protected:
    /// Opens the last chapter and its last level to the player, as earlier play would have.
    void unlockTheLastLevel() {
        // The injector belongs to the running app, so the app has to be started before its data
        // can be changed.
        startAtMenu();
        auto& data = app->injector().get<gorvix::IGameData>();
        data.chapter(4).setUnlocked(true);
        // Both indexes count from 0, while chooseChapter(5) and chooseLevel(20) count from 1 and
        // mean the same level.
        gorvix::ILevel& last = data.chapter(4).level(19);
        // Loaded first and saved last, so the flag is set on the loaded state and then written
        // with it.
        last.load();
        last.setUnlocked(true);
        last.save();
    }
};

TEST_F(Journeys, TheLastLevelEndsOnTheFinalPictureWhoseBackGoesHome) {
    unlockTheLastLevel();
    click("menuPlayButton");
    chooseChapter(5);
    ASSERT_EQ(screenName(), "LevelSelectView");
    chooseLevel(20);
    // Guards the static_cast that follows: on another screen the test ends here.
    ASSERT_EQ(screenName(), "GameScreenView");
    // "100" keeps clear of the progress bar.
    auto& hud = static_cast<gorvix::GameScreenView*>(screen())->hud();
    EXPECT_EQ(hud.levelText(), "100");
    platform::Rect number = hud.levelNumber().getBounds(&stage());
    platform::Rect bar = hud.progressBar().getBounds(&stage());
    EXPECT_LT(number.x + number.width, bar.x) << "the number ends before the bar";

    // Replays the level's stored moves on the pads until the game screen is left. An assertion
    // that fails inside the helper ends just the helper, so the screen is checked again here.
    playByPads("level_100");
    ASSERT_EQ(screenName(), "LevelCompleteView");
    // The fixture's wait() reckons 60 frames to a second, so this gives the screen about four
    // seconds of app time before the click.
    settle(240);
    click("nextButton");
    ASSERT_EQ(screenName(), "FinalScreenView");
    escape();
    EXPECT_EQ(screenName(), "MainMenuView") << "Back goes home as a tap does";
}

TEST_F(Journeys, OnIOSTheRatePromptComesAfterTenShowingsAndIsAnsweredRemindMe) {
    // Must precede startAtMenu(), which copies it into the settings of the app it starts.
    os = "iPhone OS 6.1 (IOS)";
    startAtMenu();
    click("menuPlayButton");
    chooseChapter(1);
    chooseLevel(1);
    click("theClose");
    // Nine more showings: each pause and resume shows the game screen again.
    for (int i = 0; i < 9; ++i) {
        click("PauseButtonSkin");
        click("resumeButton");
    }
    // Opening the level was the first showing, so nine returns make ten: the prompt is due, yet
    // held back until the level is left.
    EXPECT_EQ(popups(), 0) << "no prompt inside a level";
    playByPads("level_01");
    ASSERT_EQ(screenName(), "LevelCompleteView");
    settle(240);
    click("nextButton");
    // The cast gives null both for no popup and for a popup of another type.
    ASSERT_NE(dynamic_cast<gorvix::RatePopup*>(app->ui().popUps().topModalPopUp()), nullptr)
        << "leaving the level-complete screen opens the prompt";
    click("remindme_up");
    EXPECT_EQ(popups(), 0);
    auto& rate = app->injector().getById<gorvix::SharedObject>("sharedObject_rate").data;
    EXPECT_EQ(rate.get(gorvix::RateAppController::ID_RATE_STATUS),
              nlohmann::json(gorvix::RateAppController::RATE_REMIND_ME));
    EXPECT_TRUE(rate.has(gorvix::RateAppController::ID_LAST_SHOWN));
}

TEST_F(Journeys, EscapeGoesWhereThePointerLeaves) {
    struct Leave {
        std::vector<std::string> route;
        std::string by; ///< the button a pointer leaves by
    };
    const std::vector<Leave> leaves = {
        {{"menuSettingsButton"}, "backButton"},
        {{"menuSettingsButton", "creditsButton"}, "backButton"},
        {{"menuSettingsButton", "controlsButton"}, "backButton"},
        {{"menuHelpButton"}, "backButton"},
        {{"menuPlayButton"}, "backButton"},
        {{"menuRewardButton"}, "closeButton"},
        {{"menuSettingsButton", "adfreeButton"}, "nothanks_up"},
    };
    // Walks a route twice, leaving once by the button and once by Escape, and compares where the
    // two end. startAtMenu() stops the app and starts it again, so both walks begin at the menu.
    for (const Leave& l : leaves) {
        SCOPED_TRACE(::testing::PrintToString(l.route));
        startAtMenu();
        for (const auto& step : l.route)
            click(step);
        click(l.by);
        const std::string byPointer = screenName();
        // Compared as well as the screen, because a popup left open would not change the screen's
        // name.
        const int popupsByPointer = popups();
        startAtMenu();
        for (const auto& step : l.route)
            click(step);
        escape();
        EXPECT_EQ(screenName(), byPointer);
        EXPECT_EQ(popups(), popupsByPointer);
    }
}

TEST_F(Journeys, EnterAndSpacePressTheButtonUnderThePointerOrTheDefaultOne) {
    startAtMenu();
    std::optional<Seen> settings = find("menuSettingsButton");
    ASSERT_TRUE(settings);
    hover(settings->bounds.x + settings->bounds.width / 2,
          settings->bounds.y + settings->bounds.height / 2);
    space();
    EXPECT_EQ(screenName(), "SettingsView") << "the button under the pointer";
    escape();
    // Puts the pointer near the corner, off the buttons, so that Enter falls to the screen's
    // default.
    hover(width - 5, height - 5);
    enter();
    EXPECT_EQ(screenName(), "ChapterSelectView") << "the menu's default: Play";
    hover(width - 5, height - 5);
    enter();
    EXPECT_EQ(screenName(), "ChapterSelectView") << "a screen without one stays";

    // Over a popup, only the popup's buttons: the hint's close is its default.
    chooseChapter(1);
    chooseLevel(1);
    click("theClose");
    click("helpBtnSkin");
    ASSERT_EQ(popups(), 1);
    // find() rather than click(): it also returns a drawn button that is covered, and here just
    // its place is wanted.
    std::optional<Seen> pause = find("PauseButtonSkin");
    ASSERT_TRUE(pause);
    hover(pause->bounds.x + pause->bounds.width / 2, pause->bounds.y + pause->bounds.height / 2);
    enter();
    EXPECT_EQ(popups(), 0) << "the hint closed";
    EXPECT_EQ(screenName(), "GameScreenView") << "and the pause button beneath stayed unpressed";
}

TEST_F(Journeys, TheRewardFormFitsAndScrollsAtEveryWindowSize) {
    for (auto [w, h] : {std::pair{800, 480}, {960, 576}, {480, 800}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        // start() reads these when it fills in the app's options, so they are set before it.
        width = w;
        height = h;
        startAtMenu();
        click("menuRewardButton");
        ASSERT_EQ(screenName(), "IncentivesView");
        auto* view = static_cast<mobile::IncentivesView*>(screen());
        // The service answers that a reward waits: the form shows.
        mobile::QVIncentives::dispatcher().dispatchEvent(mobile::QVIncentivesStatusEvent(
            mobile::QVIncentivesStatusEvent::STATUS_AVAILABLE, nlohmann::json{{"amount", 500}},
            mobile::QVOperationResultEvent::ERR_NOERR, "", nullptr));
        settle();
        ASSERT_EQ(view->currentState(), mobile::IncentivesView::REWARD_AVAILABLE);
        auto* scroller = dynamic_cast<platform::Scroller*>(named("scroller"));
        ASSERT_NE(scroller, nullptr);
        platform::Rect window = scroller->getBounds(&stage());
        EXPECT_GE(window.y + window.height, height - 1) << "the scroller reaches the bottom";
        // The bottom edge may be off by one pixel either way.
        EXPECT_LE(window.y + window.height, height + 1);
        auto* column = named("column");
        ASSERT_NE(column, nullptr);
        platform::Rect form = column->getBounds(&stage());
        EXPECT_GE(form.x, 0) << "the form fits across";
        EXPECT_LE(form.x + form.width, width);
        // What does not fit is brought in by the wheel, down to the end and back.
        auto claimShown = [&, h = h] {
            std::optional<Seen> claim = find("getItemButton");
            return claim && claim->bounds.y >= 0 && claim->bounds.y + claim->bounds.height <= h &&
                   reachable(*claim);
        };
        // Stops at the first turn that shows the button, and does not turn at all if it shows
        // already.
        for (int i = 0; i < 40 && !claimShown(); ++i)
            wheel(width / 2.0, height / 2.0, -1);
        EXPECT_TRUE(claimShown()) << "the claim button can be brought on the window";
        for (int i = 0; i < 40; ++i)
            wheel(width / 2.0, height / 2.0, -1);
        EXPECT_DOUBLE_EQ(scroller->verticalScrollPosition(), scroller->maxVerticalScrollPosition());
        // Only the 800 by 480 window has to overflow; at the other sizes the maximum may be 0.
        if (w == 800) {
            EXPECT_GT(scroller->maxVerticalScrollPosition(), 0) << "the form runs past 480";
        }
        // One event of 40 clicks upwards has to end at exactly 0, not beyond the top.
        wheel(width / 2.0, height / 2.0, 40);
        EXPECT_DOUBLE_EQ(scroller->verticalScrollPosition(), 0);
    }
}

TEST_F(Journeys, EachResizeTellsTheAppItsOrientationAgain) {
    startAtMenu();
    int told = 0;
    // Added after the start, so events sent while the app came up are not counted.
    platform::ScopedListener listen(app->services().shared(),
                                    mobile::StageEvent::ORIENTATION_CHANGE,
                                    [&](platform::Event&) { ++told; });
    // The starting 960x576 and both new sizes are wider than high, so the orientation stays the
    // same and yet two events are due.
    resize(1280, 768);
    resize(800, 480);
    EXPECT_EQ(told, 2);
}

} // namespace player
