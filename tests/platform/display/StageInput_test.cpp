/*
 * Sends touches and keys into a Stage and compares the events that objects receive, and their
 * order, with a list. InputScene sets up two buttons in a mirrored panel and logs what reaches
 * them, so hit testing, local coordinates and dispatch are checked together. A gesture is a
 * touchBegin, optional moves and a touchEnd with the same id; the stage has to remember the
 * pressed object in between. The key test follows a key from the capture phase through the focus
 * to the stage.
 */
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {
/// A stage with two side-by-side 50 x 50 buttons inside a mirrored panel; every pointer event
/// any of them sees is logged as "name:type".
struct InputScene {
    Stage stage{400, 300};
    Sprite* panel;
    Sprite* left;
    Sprite* right;
    std::vector<std::string> log;
    // Holds filler values until the first bubbling touch event is copied in; the copy can be read
    // after the dispatch is over.
    TouchEvent lastTouch{"", -1, 0, 0, 0, 0, false};

    // Needs panel to be set already, since the button is added to it. The 50 x 50 fill is what
    // makes the sprite touchable.
    Sprite* button(const char* name, double x) {
        auto b = std::make_unique<Sprite>();
        b->setName(name);
        b->setX(x);
        b->graphics().beginFill(0xFFFFFF);
        b->graphics().drawRect(0, 0, 50, 50);
        return panel->addChild(std::move(b));
    }

    // With the panel at x = 200 and mirrored, stage x = 200 - panel x: button a covers 150 to 200
    // and button b 100 to 150, both from y 100 to 150. The listeners hold this scene's address, so
    // it must stay where it was built.
    InputScene() {
        auto p = std::make_unique<Sprite>();
        p->setName("panel");
        p->setPosition(200, 100);
        p->setScaleX(-1); // the panel's children extend to the left of x = 200
        panel = stage.addChild(std::move(p));
        left = button("a", 0);
        right = button("b", 50);
        for (DisplayObject* o :
             {static_cast<DisplayObject*>(left), static_cast<DisplayObject*>(right)})
            for (const char* type :
                 {TouchEvent::TOUCH_BEGIN, TouchEvent::TOUCH_MOVE, TouchEvent::TOUCH_END,
                  TouchEvent::TOUCH_TAP, TouchEvent::TOUCH_ROLL_OVER, TouchEvent::TOUCH_ROLL_OUT,
                  MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK,
                  MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT})
                o->addEventListener(type, [this, o](Event& e) {
                    if (e.currentTarget() != o)
                        return;
                    log.push_back(o->name() + ":" + e.type());
                    // Roll-over and roll-out events do not bubble and are left out, so after a tap
                    // lastTouch still holds the tap although touchRollOut came later.
                    if (auto* t = dynamic_cast<TouchEvent*>(&e); t && t->bubbles())
                        lastTouch = *t;
                });
    }
};
} // namespace

TEST(StageInput, PressAndReleaseOnOneObjectTapsIt) {
    InputScene s;
    s.stage.touchBegin(0, 190, 120); // 10 px left of the mirrored panel's origin: button a
    EXPECT_EQ(s.lastTouch.localX, 10);
    EXPECT_EQ(s.lastTouch.localY, 20);
    EXPECT_EQ(s.lastTouch.stageX, 190);
    // Still on button a, at local x 200 - 160 = 40; a tap needs the same object, not the same
    // point.
    s.stage.touchEnd(0, 160, 140);
    // A touch event comes before its mouse counterpart. The finger's release rolls the touch out,
    // but no mouse rollOut follows.
    EXPECT_EQ(s.log, (std::vector<std::string>{"a:touchRollOver", "a:rollOver", "a:touchBegin",
                                               "a:mouseDown", "a:touchEnd", "a:mouseUp",
                                               "a:touchTap", "a:click", "a:touchRollOut"}));
    EXPECT_EQ(s.lastTouch.type(), TouchEvent::TOUCH_TAP);
    EXPECT_EQ(s.lastTouch.localX, 40);
}

TEST(StageInput, DraggingOffAndReleasingElsewhereIsNoTap) {
    InputScene s;
    s.stage.touchBegin(3, 190, 120, false); // a second finger: no mouse events
    // Panel x is 200 - 120 = 80, which is inside b. The roll events come first, and the move then
    // goes to b, not to the object that was pressed.
    s.stage.touchMove(3, 120, 120, false);  // onto button b
    s.stage.touchEnd(3, 120, 120, false);
    EXPECT_EQ(s.log, (std::vector<std::string>{"a:touchRollOver", "a:touchBegin", "a:touchRollOut",
                                               "b:touchRollOver", "b:touchMove", "b:touchEnd",
                                               "b:touchRollOut"}));
    EXPECT_EQ(s.lastTouch.touchPointID, 3);
}

TEST(StageInput, TapGoesToTheCommonParentWhenChildrenDiffer) {
    InputScene s;
    std::vector<std::string> panelTaps;
    s.panel->addEventListener(TouchEvent::TOUCH_TAP, [&](Event& e) {
        // Taps on the buttons would bubble up here too; the target's name shows that the panel
        // itself was tapped.
        panelTaps.push_back(static_cast<DisplayObject*>(e.target())->name());
    });
    s.stage.touchBegin(0, 190, 120);
    s.stage.touchEnd(0, 120, 120);
    EXPECT_EQ(panelTaps, std::vector<std::string>{"panel"});
}

TEST(StageInput, ObjectDestroyedByItsOwnHandlerEndsTheGestureSafely) {
    InputScene s;
    s.left->addEventListener(TouchEvent::TOUCH_BEGIN,
                             [&](Event&) { s.panel->removeChild(s.left); });
    s.stage.touchBegin(0, 190, 120);
    // The pressed button has left the tree by now, so the rest of the gesture must run without it.
    s.stage.touchMove(0, 191, 121);
    s.stage.touchEnd(0, 191, 121);
    EXPECT_EQ(s.panel->numChildren(), 1);
}

TEST(StageInput, KeysGoToTheFocusAndBubbleCancelably) {
    InputScene s;
    std::vector<std::string> seen;
    s.stage.addEventListener(Stage::INPUT_ACTIVITY, [&](Event&) { seen.push_back("activity"); });
    s.stage.addEventListener(KeyboardEvent::KEY_DOWN, [&](Event& e) {
        auto& k = static_cast<KeyboardEvent&>(e);
        seen.push_back("stage:" + std::to_string(k.keyCode));
    });
    s.right->addEventListener(KeyboardEvent::KEY_DOWN, [&](Event& e) {
        seen.push_back("b");
        e.preventDefault();
    });
    // Without a focus the key goes to the stage; true means that no listener prevented the
    // default.
    EXPECT_TRUE(s.stage.keyDown(Keyboard::LEFT));
    s.stage.setFocus(s.right);
    // b prevents the default, which turns the result to false but does not stop the event from
    // bubbling to the stage.
    EXPECT_FALSE(s.stage.keyDown(Keyboard::BACK));
    EXPECT_EQ(seen, (std::vector<std::string>{"activity", "stage:37", "activity", "b",
                                              "stage:16777238"}));
    // The capture phase runs before the focus and can keep the key from it.
    seen.clear();
    ListenerId guard = s.stage.keyCapture().addEventListener(
        KeyboardEvent::KEY_DOWN,
        [&](Event& e) {
            seen.push_back("capture");
            if (static_cast<KeyboardEvent&>(e).keyCode == Keyboard::BACK)
                e.stopPropagation();
        },
        30);
    EXPECT_FALSE(s.stage.keyDown(Keyboard::UP));
    // Stopped in the capture phase, the key reaches neither b nor the stage. Nobody prevented the
    // default, so the result is true, the opposite of the same key above.
    EXPECT_TRUE(s.stage.keyDown(Keyboard::BACK));
    EXPECT_EQ(seen, (std::vector<std::string>{"activity", "capture", "b", "stage:38", "activity",
                                              "capture"}));
    s.stage.keyCapture().removeEventListener(guard);

    // A focus that dies is forgotten.
    s.panel->removeChild(s.right);
    // The stage must drop its pointer when the focused object goes, or the next key would be sent
    // to a dead object.
    EXPECT_EQ(s.stage.focus(), nullptr);
    EXPECT_TRUE(s.stage.keyUp(Keyboard::BACK));
}
