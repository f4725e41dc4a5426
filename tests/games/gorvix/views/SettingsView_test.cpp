/*
 * Runs the settings screen on a headless bed with real taps and keys. A tap on a toggle must reach
 * three places together: the button's style name, the game data and the stored file. The remaining
 * tests follow activation after a return from the background, the ways to other screens and the
 * offer, the Back key, and the bee animation.
 */
#include "support/ViewsTestBed.h"

#include "games/gorvix/data/GameData.h"
#include "games/gorvix/popups/AdsFreeVersionPopup.h"
#include "games/gorvix/views/ControlsOptionsView.h"
#include "games/gorvix/views/CreditsView.h"
#include "games/gorvix/views/SettingsView.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/ui/Button.h"
#include "platform/ui/MovieClip.h"
#include "platform/ui/PopUpManager.h"

#include <gtest/gtest.h>

using namespace gorvix;

namespace {

// The text after the last hyphen is replaced: "on" becomes "off" and anything else becomes "on". A
// name without a hyphen is all last word, so "plain" turns into "on".
TEST(SettingsToggle, FlipsTheLastWordOfTheStyleName) {
    struct Case {
        std::string in, out;
    };
    for (const Case& c : std::vector<Case>{{"button-fx-on", "button-fx-off"},
                                           {"button-fx-off", "button-fx-on"},
                                           {"button-music-on", "button-music-off"},
                                           {"button-music-maybe", "button-music-on"},
                                           {"plain", "on"}})
        EXPECT_EQ(SettingsView::toggledStyle(c.in), c.out) << c.in;
}

struct SettingsFixture : ::testing::Test {
    testsupport::ViewsTestBed bed;
    SettingsView* view = nullptr;

    // The settings are stored before the push, because the screen takes its toggles' styles from
    // them as it appears.
    void open(bool fx, bool music) {
        bed.gameData().setFx(fx);
        bed.gameData().setMusic(music);
        view = bed.push<SettingsView>();
        ASSERT_NE(view, nullptr);
        bed.frame();
    }
};

TEST_F(SettingsFixture, TogglesShowAndStoreTheSettings) {
    open(false, true);
    EXPECT_EQ(view->fxButton()->styleName(), "button-fx-off");
    EXPECT_EQ(view->musicButton()->styleName(), "button-music-on");
    EXPECT_NE(view->fxButton()->skin(), nullptr) << "the style gives the toggle its skin";
    bed.tapOn(*view->fxButton());
    EXPECT_EQ(view->fxButton()->styleName(), "button-fx-on");
    EXPECT_TRUE(bed.gameData().fx());
    EXPECT_EQ(bed.onDisk(GameData::FX_KEY), nlohmann::json(true)) << "stored at once";
    bed.tapOn(*view->musicButton());
    EXPECT_EQ(view->musicButton()->styleName(), "button-music-off");
    EXPECT_FALSE(bed.gameData().music());
}

TEST_F(SettingsFixture, AReturnFromTheBackgroundLeavesTheTogglesAlone) {
    open(true, true);
    // The stored value is still on, so the button and the data now disagree and a refresh can be
    // seen.
    view->fxButton()->setStyleName("button-fx-off"); // as if changed, not stored
    bed.nav->deactivateView();
    // Set between the two calls, since activation is what looks at the flag.
    GorvixGlobals::setRestoredFromBackground(true);
    bed.nav->activateView();
    EXPECT_EQ(view->fxButton()->styleName(), "button-fx-off");
    bed.nav->deactivateView();
    GorvixGlobals::setRestoredFromBackground(false);
    bed.nav->activateView();
    EXPECT_EQ(view->fxButton()->styleName(), "button-fx-on") << "an ordinary activation refreshes";
}

TEST_F(SettingsFixture, ButtonsLeadToCreditsControlsAndTheOffer) {
    open(true, true);
    bed.tapOn(*view->creditsButton());
    bed.frame();
    EXPECT_NE(dynamic_cast<CreditsView*>(bed.top()), nullptr);
    bed.nav->popView();
    bed.frames(2);
    // The pop built a new settings view, so the pointer is taken again before the next tap.
    view = dynamic_cast<SettingsView*>(bed.top());
    ASSERT_NE(view, nullptr);
    bed.tapOn(*view->controlsButton());
    bed.frame();
    EXPECT_NE(dynamic_cast<ControlsOptionsView*>(bed.top()), nullptr);
    bed.nav->popView();
    bed.frames(2);
    view = dynamic_cast<SettingsView*>(bed.top());
    ASSERT_NE(view, nullptr);

    testsupport::LogCapture log;
    bed.tapOn(*view->adfreeButton());
    EXPECT_EQ(log.count("click: Ad-free-version - Settings"), 1);
    EXPECT_NE(dynamic_cast<AdsFreeVersionPopup*>(bed.ui().popUps().topModalPopUp()), nullptr);
}

// The first Back goes to the popup alone and the second to the screen. If both heard the first
// press, the view would already be gone with the offer.
TEST_F(SettingsFixture, BackOnTheOfferClosesItAndTheScreenStays) {
    open(true, true);
    bed.tapOn(*view->adfreeButton());
    ASSERT_EQ(bed.ui().popUps().modalCount(), 1);
    bed.stage().keyDown(platform::Keyboard::BACK);
    bed.stage().keyUp(platform::Keyboard::BACK);
    bed.frames(2);
    EXPECT_EQ(bed.ui().popUps().modalCount(), 0);
    EXPECT_EQ(bed.top(), view) << "the settings screen was not popped";
    bed.stage().keyDown(platform::Keyboard::BACK);
    bed.stage().keyUp(platform::Keyboard::BACK);
    bed.frames(2);
    EXPECT_NE(bed.top(), view) << "with no popup, Back leaves the screen";
}

TEST_F(SettingsFixture, TheBeeSitsBeneathAndPlaysOnce) {
    open(true, true);
    ASSERT_NE(view->bee(), nullptr);
    EXPECT_TRUE(view->bee()->isPlaying());
    // The limit of 5000 keeps a clip that never stops from hanging the test.
    bed.frameUntil([&] { return !view->bee()->isPlaying(); }, 5000);
    // Stopped on its last frame, not rewound to the first.
    EXPECT_EQ(view->bee()->currentFrame(), view->bee()->totalFrames());
    // Element 0 is drawn first, so the bee lies under everything else on the screen.
    EXPECT_EQ(view->getElementAt(0)->name(), "GuidedBee");
}

} // namespace
