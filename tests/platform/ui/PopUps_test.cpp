/*
 * Checks how popups block input, which of them hears keys, and how long they live. Popups are
 * added through the harness's popup manager, and taps and keys are sent to the stage as a device
 * would send them. The manager owns each popup, and the tests use the raw pointer it returns.
 * Removal takes a popup off the stage at once but destroys it only in the next frame.
 */
#include "support/UiHarness.h"

#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/ui/Group.h"
#include "platform/ui/PopUpManager.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

/// A touchable box counting its clicks.
class Box : public UIComponent {
public:
    int clicks = 0;
    Box(double w, double h) {
        setSize(w, h);
        addEventListener(MouseEvent::CLICK, [this](Event&) { ++clicks; });
    }

protected:
    // Fills the whole box; clearing first keeps repeated updates from piling up rectangles.
    void updateDisplayList(double w, double h) override {
        graphics().clear();
        graphics().beginFill(0xFFFFFF);
        graphics().drawRect(0, 0, w, h);
    }
};

TEST(PopUps, ModalPopupBlocksTouchesAndKeysBelow) {
    uitest::UiHarness h;
    auto* below = h.stage.addChild(std::make_unique<Box>(800, 480));
    int padKeys = 0;
    h.stage.addEventListener(KeyboardEvent::KEY_DOWN, [&](Event&) { ++padKeys; });
    // Both listeners add to one counter, so a key that gets through counts 2 and a blocked one 0.
    h.stage.keyCapture().addEventListener(
        KeyboardEvent::KEY_DOWN, [&](Event&) { ++padKeys; }, 30);
    auto& popUps = h.ui->popUps();
    auto* popup = popUps.addPopUp(std::make_unique<Box>(200, 100), below);
    popUps.centerPopUp(popup);
    // Centred on the 800 x 480 stage: (800 - 200) / 2 and (480 - 100) / 2. The popup covers x 300
    // to 500 and y 190 to 290, so the first tap below misses it and the second hits.
    EXPECT_EQ(popup->x(), 300);
    EXPECT_EQ(popup->y(), 190);
    EXPECT_EQ(popUps.modalCount(), 1);
    h.frame();

    h.tap(10, 10);
    EXPECT_EQ(below->clicks, 0) << "the blocker takes touches outside the popup";
    h.tap(350, 200);
    EXPECT_EQ(popup->clicks, 1);
    h.stage.keyDown(Keyboard::LEFT);
    EXPECT_EQ(padKeys, 0);

    EXPECT_TRUE(popUps.removePopUp(popup));
    EXPECT_EQ(popUps.modalCount(), 0);
    h.frame();
    h.tap(10, 10);
    EXPECT_EQ(below->clicks, 1);
    h.stage.keyDown(Keyboard::LEFT);
    EXPECT_EQ(padKeys, 2) << "capture and bubble listeners hear keys again";
}

TEST(PopUps, KeysGoToTheTopmostModalPopupOnly) {
    uitest::UiHarness h;
    auto& popUps = h.ui->popUps();
    int first = 0, second = 0;
    auto* a = popUps.addPopUp(std::make_unique<Group>());
    a->addEventListener(KeyboardEvent::KEY_UP, [&](Event&) { ++first; });
    auto* b = popUps.addPopUp(std::make_unique<Group>());
    b->addEventListener(KeyboardEvent::KEY_UP, [&](Event&) { ++second; });
    h.stage.setFocus(nullptr); // a key aimed elsewhere is still handed to the top popup
    EXPECT_FALSE(h.stage.keyUp(Keyboard::BACK));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // With the top popup gone, the one under it becomes the receiver.
    popUps.removePopUp(b);
    h.stage.keyUp(Keyboard::BACK);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST(PopUps, APopupClosingItselfInItsHandlerLivesUntilTheNextFrame) {
    uitest::UiHarness h;
    auto& popUps = h.ui->popUps();
    auto* popup = popUps.addPopUp(std::make_unique<Box>(100, 100));
    // Expires when the popup is destroyed, so the end of its life can be checked without touching
    // the object.
    auto life = popup->lifeToken();
    bool ranAfterClose = false;
    popup->addEventListener(MouseEvent::CLICK, [&, popup](Event&) {
        popUps.removePopUp(popup);
        ranAfterClose = popup->numChildren() == 0; // still a valid object
    });
    h.frame();
    h.tap(50, 50);
    EXPECT_TRUE(ranAfterClose);
    EXPECT_FALSE(life.expired());
    // Reading the pointer is still valid here, as the token has not expired; after the next frame
    // it must not be used.
    EXPECT_EQ(popup->stage(), nullptr);
    h.frame();
    EXPECT_TRUE(life.expired());
}

TEST(PopUps, LayerStaysOnTopOfLaterContent) {
    uitest::UiHarness h;
    h.stage.addChild(std::make_unique<Box>(800, 480));
    // The last argument makes the popup non-modal: it doesn't count in modalCount but is still the
    // top popup.
    auto* popup = h.ui->popUps().addPopUp(std::make_unique<Box>(10, 10), nullptr, false);
    EXPECT_EQ(h.stage.getChildAt(h.stage.numChildren() - 1), &h.ui->popUps().layer());
    EXPECT_EQ(h.ui->popUps().modalCount(), 0);
    EXPECT_EQ(h.ui->popUps().topPopUp(), popup);
}

} // namespace
