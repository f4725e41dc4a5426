/*
 * Opens popups on a test stage, runs a few frames, feeds in taps or Back keys, and reads the
 * outcome from the popup manager and from recorded events. A shared fixture listens on the shared
 * dispatcher and gathers action and sound names into lists, so a test can compare a whole list and
 * notice extra entries as well as absent ones. The level hint works through static state, its
 * picture name and its game hooks, which therefore has to be set before use and emptied
 * afterwards. Two checks need no stage, because the picture choice and the upsale choice are
 * static functions.
 */
#include "support/PopupsTestBed.h"

#include "games/gorvix/popups/AdsFreeVersionPopup.h"
#include "games/gorvix/popups/Level4Hint.h"
#include "games/gorvix/popups/RatePopup.h"
#include "games/gorvix/popups/UpsalePopupSelector.h"
#include "games/gorvix/skins/PopupSkin.h"
#include "mobile/components/spriteSheet/SpriteSheet.h"
#include "mobile/components/spriteSheet/SpriteSheetButton.h"
#include "mobile/events/ActionEvent.h"
#include "mobile/gameEngines/sound/SoundEvent.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PopUpManager.h"

#include <gtest/gtest.h>

using namespace gorvix;
using platform::Event;
using platform::Keyboard;

namespace {

// gtest builds a new fixture for each test, so the lists start empty there. Inside one test they
// keep growing, which is why a looping test has to clear them itself.
struct PopupFixture : ::testing::Test {
    testsupport::PopupsTestBed bed;
    std::vector<std::string> actions;
    std::vector<std::string> sounds;

    PopupFixture() {
        // The handler captures its type constant by value and records that, so it never has to
        // read the event it receives.
        for (const char* type :
             {mobile::ActionEvent::BUY_FULL_VERSION, mobile::ActionEvent::RATE_APP_NOW,
              mobile::ActionEvent::RATE_APP_REMIND_ME, mobile::ActionEvent::RATE_APP_NEVER})
            bed.shared().addEventListener(type, [this, type](Event&) { actions.push_back(type); });
        // The sound is a variant. When it holds something other than a SoundAsset, get_if gives
        // null and nothing is recorded, so the list covers asset sounds alone.
        bed.shared().addEventListener(mobile::SoundEvent::PLAY_SOUND, [this](Event& e) {
            auto& s = static_cast<mobile::SoundEvent&>(e);
            if (auto* asset = std::get_if<mobile::SoundAsset>(&s.sound()))
                sounds.push_back(std::string(asset->name()));
        });
    }
    // The hooks are static while the lambdas a test installs refer to that test's locals. Emptying
    // them here stops a later test from calling into a stack frame that is gone.
    ~PopupFixture() override { Level4Hint::setGameHooks({}); }

    // Ownership moves into GenericPopup::open and the returned pointer merely observes. Two frames
    // run before it is handed back, so callers can read the skin, the sizes and the buttons
    // straight away.
    template <class P> P* open() {
        P* popup = GenericPopup::open(std::make_unique<P>(), bed.stage());
        bed.frames(2);
        return popup;
    }
    // Asks the manager instead of the popup, so tests use it after a close without reading through
    // the old pointer.
    bool isOpen(const platform::DisplayObject* popup) { return bed.ui().popUps().contains(popup); }
    // Looks a button up by the name of its up frame, among the popup's direct elements, and
    // returns the first match or null. The name is unique within a popup at best: both message
    // popups have a "nothanks_up". Callers assert on the result before they tap it.
    mobile::SpriteSheetButton* button(GorvixPopup& popup, const std::string& frameUp) {
        for (int i = 0; i < popup.numElements(); ++i)
            if (auto* b = dynamic_cast<mobile::SpriteSheetButton*>(popup.getElementAt(i)))
                if (b->getStyleString("frameUp") == frameUp)
                    return b;
        return nullptr;
    }
};

TEST_F(PopupFixture, AdFreeOfferOpensWithItsPictureButtonsAndWhoosh) {
    auto* popup = open<AdsFreeVersionPopup>();
    ASSERT_TRUE(isOpen(popup));
    EXPECT_EQ(sounds, std::vector<std::string>{"whoosh"});
    auto* skin = dynamic_cast<PopupSkin*>(popup->skin());
    ASSERT_NE(skin, nullptr);
    EXPECT_DOUBLE_EQ(skin->sheetScale(), 0.5) << "the bundle's scaleDifference is 2";
    EXPECT_DOUBLE_EQ(skin->picture()->measuredWidth(), 1400) << "the panel picture was found";
    ASSERT_NE(popup->sheetData(), nullptr);
    auto* buy = button(*popup, "buy_up");
    ASSERT_NE(buy, nullptr);
    EXPECT_NE(button(*popup, "nothanks_up"), nullptr);
    EXPECT_DOUBLE_EQ(buy->width() * buy->scaleX(), 220) << "440-pixel frames drawn at half size";
    EXPECT_EQ(platform::styleNumber(buy->getStyle("frameDownScale"), 0), 0.95)
        << "the pressed frame shrinks a little, it does not vanish";
    EXPECT_TRUE(skin->stars()->visible());
    EXPECT_EQ(popup->width(), 800) << "the popup covers the screen it opened over";
}

TEST_F(PopupFixture, ButtonsCloseBeforeTheirActionIsHandled) {
    struct Case {
        bool rate;
        std::string frame;
        std::vector<std::string> sent;
    };
    // An empty list means the button closes the popup and sends nothing. The same frame name
    // behaves differently per popup: "nothanks_up" is silent on the ad-free offer but sends
    // RATE_APP_NEVER on the rate prompt.
    const std::vector<Case> cases = {
        {false, "buy_up", {mobile::ActionEvent::BUY_FULL_VERSION}},
        {false, "nothanks_up", {}},
        {true, "ratenow_up", {mobile::ActionEvent::RATE_APP_NOW}},
        {true, "remindme_up", {mobile::ActionEvent::RATE_APP_REMIND_ME}},
        {true, "nothanks_up", {mobile::ActionEvent::RATE_APP_NEVER}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        actions.clear();
        GorvixPopup* popup = c.rate ? static_cast<GorvixPopup*>(open<RatePopup>())
                                    : static_cast<GorvixPopup*>(open<AdsFreeVersionPopup>());
        // Starts as true so that a probe that never runs fails the check below; the value turns
        // false just when the action arrives with the popup already gone.
        bool openWhenHandled = true;
        // Declared inside the loop because its handler refers to this pass's locals; it has to be
        // removed before they go out of scope.
        platform::ScopedListener probe;
        if (!c.sent.empty())
            probe = platform::ScopedListener(bed.shared(), c.sent[0],
                                             [&](Event&) { openWhenHandled = isOpen(popup); });
        auto* b = button(*popup, c.frame);
        ASSERT_NE(b, nullptr);
        bed.tapOn(*b);
        EXPECT_EQ(actions, c.sent);
        EXPECT_FALSE(isOpen(popup));
        if (!c.sent.empty()) {
            EXPECT_FALSE(openWhenHandled) << "the popup is gone when its action arrives";
        }
        bed.frame();
    }
}

TEST_F(PopupFixture, BackClosesAMessagePopupAndSendsNothing) {
    int appBack = 0;
    // Plays the part of the app's own Back handler. It is added before a popup opens, so a final
    // count of 0 shows that the popup stops the key even for a listener that was there first.
    bed.stage().addEventListener(platform::KeyboardEvent::KEY_UP, [&](Event&) { ++appBack; });
    for (bool rate : {false, true}) {
        GorvixPopup* popup = rate ? static_cast<GorvixPopup*>(open<RatePopup>())
                                  : static_cast<GorvixPopup*>(open<AdsFreeVersionPopup>());
        // The release is what closes a popup: other tests send keyUp alone and get the same
        // result. The press is here to make a complete keystroke.
        bed.stage().keyDown(Keyboard::BACK);
        EXPECT_FALSE(bed.stage().keyUp(Keyboard::BACK)) << "the app's own back is kept out";
        EXPECT_FALSE(isOpen(popup));
        bed.frame();
    }
    EXPECT_TRUE(actions.empty());
    EXPECT_EQ(appBack, 0);
}

TEST_F(PopupFixture, BackClosesTheTopmostPopupOnly) {
    auto* lower = open<AdsFreeVersionPopup>();
    auto* upper = open<RatePopup>();
    // One Back may take away one popup. If the key travelled on after closing the upper one, the
    // lower would vanish with the same release.
    bed.stage().keyUp(Keyboard::BACK);
    EXPECT_FALSE(isOpen(upper));
    EXPECT_TRUE(isOpen(lower));
    bed.frame();
    bed.stage().keyUp(Keyboard::BACK);
    EXPECT_FALSE(isOpen(lower));
}

TEST_F(PopupFixture, OtherKeysAndBackdropTapsLeaveTheMessagePopupOpen) {
    auto* popup = open<AdsFreeVersionPopup>();
    EXPECT_FALSE(popup->outsideClickClose());
    bed.stage().keyUp(Keyboard::LEFT);
    // The popup spans the screen, so a tap in the corner still lands on it, but outside its panel.
    // The same tap is repeated below with the option on, which leaves the option as the sole
    // difference.
    bed.tapAt(3, 3);
    EXPECT_TRUE(isOpen(popup));
    popup->setOutsideClickClose(true);
    bed.tapAt(3, 3);
    EXPECT_FALSE(isOpen(popup)) << "with the option on, the backdrop closes it";
}

TEST_F(PopupFixture, RatePromptNeverClosesOnTheBackdrop) {
    auto* popup = open<RatePopup>();
    EXPECT_FALSE(popup->outsideClickClose());
}

TEST(Level4HintCheck, ChoosesPicturesForHintedLevelsOnly) {
    struct Step {
        double n;
        std::string expected;
    };
    // The order of the steps counts, since hintbackground is static and outlives a call. 16 and
    // 3.5 come right after 10 and are expected to show level10.png still, so moving them would
    // change what they prove.
    const std::vector<Step> steps = {
        {7, "assets/popups/level7.png"},    {11, "assets/popups/level7.png"},
        {15, "assets/popups/level15.png"},  {1, "assets/popups/level1.png"},
        {10, "assets/popups/level10.png"},  {16, "assets/popups/level10.png"},
        {3.5, "assets/popups/level10.png"},
    };
    for (const Step& s : steps) {
        Level4Hint::levelCheck(s.n);
        EXPECT_EQ(Level4Hint::hintbackground, s.expected) << "after levelCheck(" << s.n << ")";
    }
}

TEST_F(PopupFixture, HintCloseRestoresTheGameScreenInOrderEitherWay) {
    for (bool byBack : {false, true}) {
        SCOPED_TRACE(byBack ? "Back" : "close button");
        bool showHint = true;
        std::vector<std::string> steps;
        // The setter and the getter share showHint, so the hint sees its own change, while steps
        // keeps the order of the calls. Closing must call the first hook with false ("run") and
        // then the setter with false ("hide"). As the list is compared whole, it also shows that
        // opening the hint called neither of them.
        Level4Hint::setGameHooks({[&](bool hold) { steps.push_back(hold ? "hold" : "run"); },
                                  [&](bool v) {
                                      showHint = v;
                                      steps.push_back(v ? "show" : "hide");
                                  },
                                  [&] { return showHint; }});
        Level4Hint::levelCheck(4);
        auto* hint = open<Level4Hint>();
        auto* skin = dynamic_cast<PopupSkin*>(hint->skin());
        ASSERT_NE(skin, nullptr);
        EXPECT_FALSE(skin->stars()->visible());
        EXPECT_DOUBLE_EQ(skin->picture()->measuredWidth(), 1400);
        ASSERT_NE(hint->theClose(), nullptr);
        EXPECT_EQ(hint->theClose()->width(), 90);
        EXPECT_NE(hint->theClose()->skin(), nullptr) << "the close button wears its skin";
        if (byBack)
            bed.stage().keyUp(Keyboard::BACK);
        else
            bed.tapOn(*hint->theClose());
        EXPECT_EQ(steps, (std::vector<std::string>{"run", "hide"}));
        EXPECT_FALSE(isOpen(hint));
        bed.frame();

        auto* offer = open<AdsFreeVersionPopup>();
        EXPECT_TRUE(dynamic_cast<PopupSkin*>(offer->skin())->stars()->visible())
            << "a message popup after the hint shows its stars";
        offer->close();
        bed.frame();
    }
}

TEST_F(PopupFixture, OpeningEffectSwingsToFullSize) {
    // Skips the open() helper, whose two frames would lose the early scale; a single frame gives a
    // reading near the start of the swing.
    auto* popup = GenericPopup::open(std::make_unique<AdsFreeVersionPopup>(), bed.stage());
    bed.frame();
    auto* skin = dynamic_cast<PopupSkin*>(popup->skin());
    ASSERT_NE(skin, nullptr);
    EXPECT_TRUE(skin->completeEffect().playing());
    double first = skin->popupContent()->scaleX();
    double peak = first;
    // The loop has to outlast the effect, or the settled scale would be read in mid-swing; the
    // playing() check after it guards that.
    for (int i = 0; i < 60; ++i) {
        bed.frame();
        peak = std::max(peak, skin->popupContent()->scaleX());
    }
    EXPECT_FALSE(skin->completeEffect().playing());
    double settled = skin->popupContent()->scaleX();
    EXPECT_LT(first, settled);
    EXPECT_GT(peak, settled) << "the elastic easing overshoots";
    // The easing must begin at 0 and end at 1, however far it overshoots between, so that the
    // panel lands on its intended scale.
    EXPECT_NEAR(PopupOpenEffect::scaleEaser(1), 1, 1e-12);
    EXPECT_NEAR(PopupOpenEffect::scaleEaser(0), 0, 1e-12);
}

TEST(UpsalePopupSelector, AlwaysOffersTheAdFreeEdition) {
    auto cls = UpsalePopupSelector::getPopup();
    EXPECT_EQ(cls.name, "AdsFreeVersionPopup");
    EXPECT_NE(dynamic_cast<AdsFreeVersionPopup*>(cls.create().get()), nullptr);
}

} // namespace
