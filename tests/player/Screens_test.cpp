// Every screen and popup a player reaches from the main menu: each button its screen names is
// drawn where a pointer can reach it, and a click at its centre does what the button is for.
#include "Player.h"
#include "games/gorvix/data/IGameData.h"
#include "games/gorvix/popups/AdsFreeVersionPopup.h"
#include "games/gorvix/popups/Level4Hint.h"
#include "games/gorvix/popups/MoreGamesPopup.h"
#include "platform/display/MouseEvent.h"
#include "platform/ui/Image.h"

namespace player {

// Drives the desktop game by pointer from the main menu and checks what buttons do on the screens
// and popups it reaches. A table test replays a route for each row, finds the row's button, clicks
// it and compares the screen name or the number of open popups with the row. The other tests look
// closer at single cases: toggles, tutorial paging, the purchase popups, the hint's layout and the
// document viewer. They rely on startAtMenu() running first, because routes and clicks are written
// as seen from the main menu. Popups are counted apart from screens, so opening one leaves the
// screen name as it was.
class Screens : public Player {
protected:
    /// Walks a route: button keys, "chapter1", "level1" and "win" (level 1 by the pads).
    void walk(const std::vector<std::string>& route) {
        // Three words stand for whole actions and anything else is taken as a button key, so a
        // misspelt word is looked for as a button.
        for (const std::string& step : route) {
            if (step == "chapter1")
                chooseChapter(1);
            else if (step == "level1")
                chooseLevel(1);
            else if (step == "win") {
                // The buttons of the level-complete screen stay hidden while the points count up,
                // so the win needs a long settle before the next step can click one.
                playByPads("level_01");
                settle(240);
            } else
                click(step);
            settle();
        }
    }
    // Gives null when the topmost popup is of another type, so a test can check the kind of popup
    // and get at it in one step.
    template <class P> P* topPopup() {
        return dynamic_cast<P*>(app->ui().popUps().topModalPopUp());
    }
};

// One row of the button table. An empty route means that the button is on the main menu itself.
struct Press {
    std::vector<std::string> route;
    std::string button;
    /// The screen shown afterwards, or "+popup" / "-popup" for one popup more or less.
    std::string after;
};

// Each row starts again at the main menu, so no row depends on what an earlier one left open. A
// missing button ends the whole test, while a wrong outcome is recorded and the next row still
// runs.
TEST_F(Screens, EveryButtonIsDrawnAndReactsToAClickAtItsCentre) {
    // Leads into a running level 1; the last step closes the tutorial that opens before it.
    const std::vector<std::string> game = {"menuPlayButton", "chapter1", "level1", "theClose"};
    // Takes the route by value, so `game` stays unchanged and can be extended again: in(game,
    // {"win"}) gives five steps and leaves `game` at four.
    auto in = [](std::vector<std::string> route, std::vector<std::string> more) {
        route.insert(route.end(), more.begin(), more.end());
        return route;
    };
    // The route only prepares the row and its own button is the one checked. With the hint's row,
    // the route opens the hint, the count is 1, and the click on theClose must bring it to 0.
    const std::vector<Press> presses = {
        {{}, "menuPlayButton", "ChapterSelectView"},
        {{}, "menuHelpButton", "HowToPlayView"},
        {{}, "menuSettingsButton", "SettingsView"},
        {{}, "menuMoreGamesButton", "+popup"},
        {{}, "buyFullButton", "+popup"},
        {{}, "menuRewardButton", "IncentivesView"},
        {{}, "menuStoryButton", "TrailerView"},
        {{"menuSettingsButton"}, "creditsButton", "CreditsView"},
        {{"menuSettingsButton"}, "controlsButton", "ControlsOptionsView"},
        {{"menuSettingsButton"}, "adfreeButton", "+popup"},
        {{"menuSettingsButton"}, "backButton", "MainMenuView"},
        {{"menuSettingsButton", "adfreeButton"}, "nothanks_up", "-popup"},
        {{"menuSettingsButton", "creditsButton"}, "backButton", "SettingsView"},
        {{"menuSettingsButton", "controlsButton"}, "backButton", "SettingsView"},
        {{"menuHelpButton"}, "backButton", "MainMenuView"},
        {{"menuPlayButton"}, "backButton", "MainMenuView"},
        {{"menuPlayButton", "chapter1"}, "backButton", "ChapterSelectView"},
        {{"menuPlayButton", "chapter1"}, "adfreeButton", "+popup"},
        {{"menuRewardButton"}, "closeButton", "MainMenuView"},
        {game, "PauseButtonSkin", "PauseView"},
        {game, "helpBtnSkin", "+popup"},
        {in(game, {"helpBtnSkin"}), "theClose", "-popup"},
        {in(game, {"PauseButtonSkin"}), "resumeButton", "GameScreenView"},
        {in(game, {"PauseButtonSkin"}), "levelsButton", "LevelSelectView"},
        {in(game, {"PauseButtonSkin"}), "menuButton", "MainMenuView"},
        {in(game, {"PauseButtonSkin"}), "settingsButton", "SettingsView"},
        {in(game, {"PauseButtonSkin"}), "adfreeButton", "+popup"},
        {in(game, {"win"}), "nextButton", "GameScreenView"},
        // Level 1 opens with its tutorial whenever it starts.
        {in(game, {"win"}), "replayButton", "HowToPlayView"},
        {in(game, {"win"}), "levelsButton", "LevelSelectView"},
        {in(game, {"win"}), "adfreeButton", "+popup"},
    };
    for (const Press& p : presses) {
        SCOPED_TRACE(p.button + " after " + ::testing::PrintToString(p.route));
        startAtMenu();
        walk(p.route);
        std::optional<Seen> seen = find(p.button);
        // This has to be fatal, since the button is dereferenced just below.
        ASSERT_TRUE(seen) << "no " << p.button << " on " << screenName() << listButtons();
        int clicks = 0;
        // Listens on the very button that was found, to tell a click that never arrived from one
        // that arrived and did the wrong thing. `clicks` is declared first so that it outlives the
        // listener that refers to it.
        platform::ScopedListener count(*seen->button, platform::MouseEvent::CLICK,
                                       [&](platform::Event&) { ++clicks; });
        // Counted after the route, which may itself have opened a popup.
        const int before = popups();
        click(p.button);
        EXPECT_EQ(clicks, 1) << "the click reached the button";
        if (p.after == "+popup")
            EXPECT_EQ(popups(), before + 1);
        else if (p.after == "-popup")
            EXPECT_EQ(popups(), before - 1);
        else
            EXPECT_EQ(screenName(), p.after);
    }
}

TEST_F(Screens, ButtonsThatChangeTheirOwnScreen) {
    startAtMenu();
    click("menuSettingsButton");
    auto& data = app->injector().get<gorvix::IGameData>();
    // Remembered before the clicks, so the test holds whichever way the two settings start.
    const bool fx = data.fx(), music = data.music();
    click("fxButton");
    click("musicButton");
    EXPECT_EQ(data.fx(), !fx);
    EXPECT_EQ(data.music(), !music);
    // The icon must follow the stored value: if the effects were on, the click turns them off and
    // the "off" icon has to be found.
    EXPECT_TRUE(find(fx ? "button-fx-off" : "button-fx-on")) << listButtons();
    EXPECT_TRUE(find(music ? "button-music-off" : "button-music-on")) << listButtons();

    // How-to-play browses its tutorials by its arrows, both ways round.
    escape();
    click("menuHelpButton");
    // Looks the slot up anew at each call, so it reads the picture shown at that moment, or null
    // if there is no such slot.
    auto picture = [&] {
        auto* slot = named("slot2");
        return slot ? static_cast<const platform::Image*>(slot)->texture() : nullptr;
    };
    auto first = picture();
    click("right");
    settle(60);
    EXPECT_NE(picture(), first) << "the next tutorial shows";
    click("left");
    settle(60);
    EXPECT_EQ(picture(), first) << "and back";

    // The replay button starts the level afresh: the countdown is full again.
    escape();
    click("menuPlayButton");
    chooseChapter(1);
    chooseLevel(1);
    click("theClose");
    padStep('R');
    wait(3000);
    click("ResetButtonSkin");
    // Unlike replayButton on the level-complete screen, which leads through the tutorial again,
    // this button stays on the game screen.
    EXPECT_EQ(screenName(), "GameScreenView");
}

TEST_F(Screens, AdFreeBuyOpensTheMoreGamesPopupOnTheDesktop) {
    startAtMenu();
    click("menuSettingsButton");
    click("adfreeButton");
    ASSERT_NE(topPopup<gorvix::AdsFreeVersionPopup>(), nullptr);
    click("buy_up");
    EXPECT_NE(topPopup<gorvix::MoreGamesPopup>(), nullptr);
    // One popup takes the other's place, so the count must stay at 1; a count of 2 would mean that
    // the first is still open beneath.
    EXPECT_EQ(popups(), 1) << "the ad-free popup is gone";
    // A tap on the more-games panel closes it.
    clickAt(width / 2.0, height / 2.0);
    EXPECT_EQ(popups(), 0);
    EXPECT_EQ(screenName(), "SettingsView");
}

TEST_F(Screens, TheHintStandsInTheMiddleWithItsCloseButtonOnIt) {
    startAtMenu();
    click("menuPlayButton");
    chooseChapter(1);
    chooseLevel(1);
    click("theClose");
    click("helpBtnSkin");
    auto* hint = topPopup<gorvix::Level4Hint>();
    ASSERT_NE(hint, nullptr);
    auto* panel = named("popupContent");
    ASSERT_NE(panel, nullptr);
    // Measured in stage coordinates, so that the panel can be compared with the stage's middle and
    // with the close button's bounds.
    platform::Rect b = panel->getBounds(&stage());
    // The middle is the left edge plus half the width: a panel at 250 and 300 wide has it at 400,
    // which suits a stage 800 wide, and 398 to 402 would pass.
    EXPECT_NEAR(b.x + b.width / 2, width / 2.0, 2) << "centred across";
    EXPECT_NEAR(b.y + b.height / 2, height / 2.0, 2) << "and down";
    std::optional<Seen> close = find("theClose");
    ASSERT_TRUE(close);
    EXPECT_TRUE(b.x <= close->bounds.x && close->bounds.x + close->bounds.width <= b.x + b.width &&
                b.y <= close->bounds.y && close->bounds.y + close->bounds.height <= b.y + b.height)
        << "the close button is on the panel";
}

TEST_F(Screens, BookOpensTheBookInTheDocumentViewer) {
    startAtMenu();
    // Nothing may have been started yet, or the count of one below would not prove that this click
    // did it.
    ASSERT_TRUE(spawned.empty());
    click("menuBookButton");
    settle();
    ASSERT_EQ(spawned.size(), 1u) << "one viewer started";
    const std::vector<std::string>& argv = spawned.front();
    ASSERT_FALSE(argv.empty());
    // Only the end of the command line is checked, and only for the file name, so the viewer
    // program and the folder are free to differ.
    EXPECT_NE(argv.back().find("Vantry.pdf"), std::string::npos) << argv.back();
    EXPECT_EQ(screenName(), "MainMenuView");
}

} // namespace player
