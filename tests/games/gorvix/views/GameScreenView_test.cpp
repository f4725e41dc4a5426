// The real game screen in a real navigator: leaving play, the background and how the screen is
// left, with the world and the pads it owns.

#include "games/gorvix/components/ProgressBar.h"
#include "games/gorvix/components/controllers/Gamepad.h"
#include "games/gorvix/components/controllers/GamepadsGroup.h"
#include "games/gorvix/data/GorvixData.h"
#include "games/gorvix/data/ILevel.h"
#include "games/gorvix/model/MyWorld.h"
#include "games/gorvix/model/Player.h"
#include "games/gorvix/popups/Level4Hint.h"
#include "games/gorvix/stats/LevelStats.h"
#include "games/gorvix/utils/Helper.h"
#include "games/gorvix/views/GameScreenHud.h"
#include "games/gorvix/views/PauseView.h"
#include "games/gorvix/views/PlayWorld.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/ui/Button.h"
#include "platform/ui/PopUpManager.h"
#include "support/GameScreenBed.h"

#include <gtest/gtest.h>

using namespace gorvix;
using platform::Keyboard;
using testsupport::GameScreenBed;

namespace {

// Runs the real view, world and pads on a test bed, so input goes through the stage and time
// passes by frames and clock jumps. The accessors reach into the screen's own world, and top()
// names the view the navigator shows, which tells whether a pause or fail screen covers the game.
struct GameScreenViewTest : ::testing::Test {
    GameScreenBed bed;
    GameScreenView* screen = nullptr;

    void SetUp() override {
        bed.open(0, 1, 1); // level 2: no start screen
        screen = bed.screen();
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(world().gameState(), "playing");
    }
    MyWorld& world() const { return screen->world().world(); }
    // Fetched anew on each call rather than kept, so a rebuilt level cannot leave a test holding
    // an earlier player.
    std::shared_ptr<Player> dog() const { return world().playerController().player(); }
    std::string top() const { return bed.nav->activeView()->name(); }
    void click(platform::DisplayObject& target) {
        // Five units in from the target's own origin, turned into stage coordinates; the two
        // frames let the tap take effect before the test looks.
        platform::Point at = target.localToGlobal({5, 5});
        bed.tapAt(at.x, at.y);
        bed.frames(2);
    }
};

TEST_F(GameScreenViewTest, AHeldKeyDoesNotWalkTheDogOnAfterPauseAndResume) {
    // The key goes down during play and up while the pads are off the stage, so the hold has to be
    // dropped by leaving play itself. Otherwise the key would still count as held after the resume
    // and the dog would walk on.
    bed.stage().keyDown(Keyboard::RIGHT);
    bed.frames(2);
    ASSERT_TRUE(dog()->isInMotion());
    click(screen->hud().pauseButton());
    ASSERT_EQ(top(), "PauseView");
    EXPECT_FALSE(screen->hud().gamepad().stage()) << "the pads are off the stage";
    bed.stage().keyUp(Keyboard::RIGHT); // released while the pause screen shows
    bed.stage().keyUp(Keyboard::BACK);  // the pause screen's back key resumes
    bed.frames(3);
    ASSERT_EQ(bed.nav->activeView(), screen);
    ASSERT_EQ(world().gameState(), "playing");
    EXPECT_FALSE(dog()->heldMove().has_value()) << "no move is held for it";
    // Sampled after the resume; one unit is allowed because a step already begun is finished up to
    // the next cell.
    double x = dog()->x();
    bed.frames(60);
    EXPECT_FALSE(dog()->isInMotion());
    EXPECT_LE(dog()->x(), x + 1) << "the dog goes no further than the cell it was entering";
    EXPECT_EQ(screen->hud().gamepad().keysHeld(), 0u);
}

TEST_F(GameScreenViewTest, ThePadSteersAndATouchLiftedBesideItStops) {
    Gamepad& pad = screen->hud().gamepad().pad1(); // layout 1: the cross at the right
    platform::Rect b = pad.getBounds(&bed.stage());
    double x = b.x + b.width * 0.7, y = b.y + b.height / 2; // the right-hand triangle
    bed.stage().touchBegin(3, x, y);
    bed.frames(2);
    ASSERT_TRUE(dog()->heldMove().has_value());
    // The touch with id 3 is followed off the pad, so lifting it at (100, 200) still has to end
    // the move it began.
    bed.stage().touchMove(3, 100, 200);
    bed.stage().touchEnd(3, 100, 200); // off the pad
    bed.frames(2);
    EXPECT_FALSE(dog()->heldMove().has_value());
    EXPECT_GT(dog()->x(), 1);
}

TEST_F(GameScreenViewTest, RunningOutOfTimeFailsAndATapStartsAgain) {
    // One second more than the 145-second limit, so a countdown that never fails the level ends
    // the loop instead of hanging it. The loop also stops as soon as another view is on top.
    for (int second = 0; second < 146 && top() == GameScreenView::NAME; ++second) {
        bed.clock.advance(1000);
        bed.frame();
    }
    bed.frames(3);
    ASSERT_EQ(top(), "LevelFailView");
    EXPECT_EQ(Helper::LastLevelData().value_or(nullptr)["time"], 145);
    // The tap closes the fail screen and the return starts a new play, with the full time and a
    // second attempt counted, unlike a resume.
    bed.tapAt(400, 200);
    bed.frames(3);
    ASSERT_EQ(bed.nav->activeView(), screen);
    EXPECT_EQ(world().gameState(), "playing");
    EXPECT_EQ(world().timeLeft(), 145);
    EXPECT_EQ(bed.gameData().chapter(0).level(1).stats()->attempts(), 2u);
}

TEST_F(GameScreenViewTest, BackKeyPausesAndTheHudComesBackOnResume) {
    bed.stage().keyUp(Keyboard::BACK);
    bed.frames(2);
    ASSERT_EQ(top(), "PauseView") << "the back key pauses instead of leaving";
    EXPECT_EQ(screen->currentState(), "init");
    std::int32_t left = world().timeLeft();
    // Five seconds of clock time must not reach the countdown while the pause screen shows.
    bed.clock.advance(5000);
    bed.frames(2);
    EXPECT_EQ(world().timeLeft(), left) << "the countdown waits";
    bed.stage().keyUp(Keyboard::BACK);
    bed.frames(3);
    EXPECT_EQ(screen->currentState(), "game");
    EXPECT_EQ(world().gameState(), "playing");
    EXPECT_EQ(screen->hud().levelText(), "2");
    EXPECT_TRUE(screen->hud().hintButton().visible());
}

TEST_F(GameScreenViewTest, TheBackgroundOpensThePauseScreenAndResumeGoesOnWithThePlay) {
    bed.clock.advance(3000);
    bed.frames(2);
    // Taken before the app goes away; the same value after the resume shows that the play was
    // neither restarted, which would give 145, nor left running in between.
    std::int32_t left = world().timeLeft();
    // What the shell does on the way out, then the view's deactivation.
    GorvixGlobals::applicationActive = false;
    GorvixGlobals::setRestoredFromBackground(true);
    // The world is paused at once, but the pause screen is looked for only after the app is active
    // again and two frames have run.
    bed.application().applicationDeactivated();
    EXPECT_EQ(world().gameState(), "paused");
    GorvixGlobals::applicationActive = true;
    bed.application().applicationActivated();
    bed.frames(2);
    ASSERT_EQ(top(), "PauseView") << "on every system";
    GorvixGlobals::setRestoredFromBackground(false); // the shell clears it on the removal
    bed.stage().keyUp(Keyboard::BACK);
    bed.frames(3);
    ASSERT_EQ(bed.nav->activeView(), screen);
    EXPECT_EQ(world().gameState(), "playing");
    EXPECT_EQ(world().timeLeft(), left) << "the same play goes on";
}

TEST_F(GameScreenViewTest, EachNewPlayShowsItsOwnProgressEvenWithoutBalls) {
    // Level 2 has no iron balls, so its plays never announce a progress of their own.
    screen->hud().setProgress(1); // what an earlier play with all its balls dropped left
    // The replay itself has to bring the bar back to the new play's 0, since no progress event
    // will come to do it.
    click(screen->hud().replayButton());
    ASSERT_EQ(world().gameState(), "playing");
    EXPECT_EQ(world().progress(), 0);
    EXPECT_EQ(screen->hud().progressBar().value(), 0);
}

TEST_F(GameScreenViewTest, TheWorldEndsHoweverTheScreenIsLeft) {
    // Ending the play has to follow from the screen's removal alone. It also has to clear the
    // static countdown, which does not belong to any one screen and could otherwise outlast this
    // one.
    bed.nav->popToFirstView(); // not through any of the screen's own ways out
    bed.frames(3);
    ASSERT_EQ(top(), "menu");
    auto last = Helper::LastLevelData().value_or(nullptr);
    EXPECT_EQ(last["level"], "level_02");
    EXPECT_EQ(last["time"], 0) << "the unfinished level is recorded as left";
    EXPECT_EQ(MyWorld::countdown(), nullptr) << "no countdown runs on";
}

TEST_F(GameScreenViewTest, LevelsFromThePauseScreenGoesBackWithTheLevelToShow) {
    click(screen->hud().pauseButton());
    ASSERT_EQ(top(), "PauseView");
    auto* pause = dynamic_cast<PauseView*>(bed.nav->activeView());
    ASSERT_NE(pause, nullptr);
    bed.frames(60); // the buttons come in
    bed.tap(*pause->levelsButton());
    bed.frames(2);
    ASSERT_EQ(top(), "menu");
    // The last value the menu received is the game screen's; the pause screen's own value went to
    // the game screen, which turned it into this command.
    const ViewCommand* command = viewDataAs<ViewCommand>(bed.menuReturns.back());
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->command, "showLevel");
    EXPECT_EQ(command->index(), 1u);
}

TEST_F(GameScreenViewTest, TheHintHoldsTheCountdownUntilItCloses) {
    click(screen->hud().hintButton());
    auto& popups = bed.ui().popUps();
    ASSERT_NE(dynamic_cast<Level4Hint*>(popups.topPopUp()), nullptr);
    EXPECT_TRUE(GameScreenLogic::ShowHint);
    EXPECT_EQ(Level4Hint::hintbackground, "assets/popups/level2.png");
    std::int32_t left = world().timeLeft();
    // This jump would take four seconds off a running countdown, so an unchanged value shows that
    // it is held.
    bed.clock.advance(4000);
    bed.frames(2);
    EXPECT_EQ(world().timeLeft(), left) << "held while the hint shows";
    auto* hint = dynamic_cast<Level4Hint*>(popups.topPopUp());
    ASSERT_NE(hint->theClose(), nullptr);
    bed.frames(60); // the popup's opening
    // Measured only after the opening, as the button's place on the stage can still change while
    // the popup comes in.
    platform::Rect b = hint->theClose()->getBounds(&bed.stage());
    bed.tapAt(b.x + b.width / 2, b.y + b.height / 2);
    EXPECT_FALSE(GameScreenLogic::ShowHint);
    // The hint flag falls at the tap, but the popup is given time for its closing before it is
    // expected to be gone.
    bed.frames(60);
    EXPECT_EQ(popups.count(), 0);
    EXPECT_EQ(top(), GameScreenView::NAME);
    bed.clock.advance(2000);
    bed.frames(2);
    EXPECT_LT(world().timeLeft(), left);
}

TEST(GameScreenViewRead, AnUnreadableLevelShowsAMessageAndGoesBack) {
    GameScreenBed bed;
    // The only level names a file that does not exist, so the failure comes from the real read and
    // not from a fake reader.
    GorvixData broken(bed.app->services().stores(), bed.shared(),
                      nlohmann::json::parse(R"({"chapters": [{"name": "c1", "unlocked": true,
        "groups": [{"sound": "Wind", "background": "bg_orange", "levels": [
          {"source": "levels/no_such_level.txt", "unlocked": true}]}]}]})"));
    broken.postConstruct();
    bed.open(broken.chapter(0), 0, 0, 0);
    ASSERT_NE(bed.screen(), nullptr);
    bed.frames(10);
    EXPECT_EQ(bed.nav->activeView(), bed.screen()) << "the message shows first";
    // Jumps by the delay the logic itself uses, so the test follows the constant; the frames then
    // let the pop reach the menu.
    bed.clock.advance(GameScreenLogic::READ_ERROR_MS);
    bed.frames(3);
    ASSERT_EQ(bed.nav->activeView()->name(), "menu");
    const ViewCommand* command = viewDataAs<ViewCommand>(bed.menuReturns.back());
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->command, "showLevel");
}

} // namespace
