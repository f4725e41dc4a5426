/*
 * Checks how touches on the on-screen pads and key presses become move events. A pure function
 * maps a point on a pad to a direction; the group combines pads and keys, sends moveEnd before it
 * switches to another direction, and returns to an older press that is still held. The controller
 * index chooses between one cross pad and two split pads, on either side. The fixture records the
 * event names in order, so the tests check sequences and not just counts.
 */
#include "games/gorvix/components/controllers/GamepadConsts.h"
#include "games/gorvix/components/controllers/GamepadsGroup.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

using gorvix::Gamepad;
using gorvix::GamepadConsts;
using gorvix::GamepadsGroup;
using K = platform::Keyboard;

namespace {

// The stage owns the group and the listeners write to events through this. Nothing sets a
// controller index here, so a touch test chooses its layout first.
class PadsTest : public ::testing::Test {
protected:
    platform::Stage stage{960, 576};
    GamepadsGroup* group = nullptr;
    std::vector<std::string> events;

    void SetUp() override {
        group = stage.addChild(std::make_unique<GamepadsGroup>());
        group->setGroupWidth(800);
        group->setPadSize(200, 200, 120);
        for (const char* t :
             {GamepadConsts::MOVE_UP, GamepadConsts::MOVE_RIGHT, GamepadConsts::MOVE_DOWN,
              GamepadConsts::MOVE_LEFT, GamepadConsts::MOVE_END})
            group->addEventListener(t, [this](platform::Event& e) { events.push_back(e.type()); });
    }
    using Events = std::vector<std::string>;
    // Returns what was recorded since the last call and empties the record, so each expectation
    // sees just the events of its own step.
    Events take() { return std::exchange(events, {}); }
};

} // namespace

TEST(Gamepad, PointToDirection) {
    struct Case {
        const char* type;
        double x, y;
        const char* expected;
    };
    const double w = 100, h = 100;
    // On the cross the two diagonals divide the pad, and ties are settled: the centre and the top
    // left corner count as up, the bottom right corner as right. The far edge at 100 still belongs
    // to the pad, 101 and -1 do not. On split pads the exact middle goes to the second half, so 50
    // is right or down. An unknown type gives an empty direction.
    for (const Case& c :
         {Case{"cross", 50, 50, "moveUp"}, Case{"cross", 50, 10, "moveUp"},
          Case{"cross", 50, 90, "moveDown"}, Case{"cross", 10, 50, "moveLeft"},
          Case{"cross", 90, 50, "moveRight"}, Case{"cross", 0, 0, "moveUp"},
          Case{"cross", 100, 100, "moveRight"}, Case{"cross", 101, 50, ""},
          Case{"cross", -1, 50, ""}, Case{"h", 49.9, 10, "moveLeft"},
          Case{"horizontal", 50, 10, "moveRight"}, Case{"v", 10, 49, "moveUp"},
          Case{"vertical", 10, 50, "moveDown"}, Case{"xyz", 50, 50, ""}, Case{"", 50, 50, ""}}) {
        EXPECT_EQ(Gamepad::directionFor(c.type, c.x, c.y, w, h), c.expected)
            << c.type << " " << c.x << "," << c.y;
    }
    // An odd half is cut to a whole number: 101 / 2 -> 50.
    EXPECT_EQ(Gamepad::directionFor("h", 50.5, 0, 101, 10), "moveRight");
}

TEST_F(PadsTest, LayoutsFromTheControllerIndex) {
    struct Case {
        std::uint32_t index;
        const char* state;
        double pad1X, pad2X, pad3X;
        bool cross;
    };
    // Pads overhang the group's side by 40: on the left at -40, on the right at 800 - 200 + 40 =
    // 640, or 800 - 120 + 40 = 720 for the narrow pad. Index 0 falls back to the layout of 1.
    for (const Case& c : {Case{0, "c1", 640, 0, 0, true}, Case{1, "c1", 640, 0, 0, true},
                          Case{2, "c2", -40, 0, 0, true}, Case{3, "c3", 0, -40, 720, false},
                          Case{4, "c4", 0, 640, -40, false}}) {
        group->setControllerIndex(c.index);
        EXPECT_EQ(group->currentState(), c.state);
        EXPECT_EQ(group->pad1().visible(), c.cross);
        if (c.cross) {
            EXPECT_DOUBLE_EQ(group->pad1().x(), c.pad1X) << c.state;
        } else {
            EXPECT_DOUBLE_EQ(group->pad2().x(), c.pad2X) << c.state;
            EXPECT_DOUBLE_EQ(group->pad3().x(), c.pad3X) << c.state;
        }
    }
}

TEST_F(PadsTest, TwoFingersOnTheSplitPads) {
    group->setControllerIndex(3);
    // Pad 2 is 200 wide and starts at -40, so its middle is at 60 and x 10 is on the left half.
    stage.touchBegin(1, 10, 60); // left half of pad 2
    EXPECT_EQ(take(), (Events{"moveLeft"}));
    stage.touchBegin(2, 760, 50, false); // upper half of pad 3
    EXPECT_EQ(take(), (Events{"moveEnd", "moveUp"}));
    stage.touchEnd(2, 760, 50, false);
    // The first finger never left its pad, so its direction is taken up again without a new touch.
    EXPECT_EQ(take(), (Events{"moveEnd", "moveLeft"}));
    stage.touchEnd(1, 10, 60);
    EXPECT_EQ(take(), (Events{"moveEnd"}));
}

TEST_F(PadsTest, ATouchLiftedBesideItsPadStillEndsTheMove) {
    group->setControllerIndex(1);
    stage.touchBegin(0, 700, 100);
    ASSERT_EQ(take().size(), 1u);
    // Far outside the pad, which starts at x 640. The release has to be followed there too, or the
    // move would go on for ever.
    stage.touchMove(0, 300, 400);
    stage.touchEnd(0, 300, 400);
    EXPECT_EQ(take(), (Events{"moveEnd"}));
    EXPECT_EQ(group->keysHeld(), 0u);
}

TEST_F(PadsTest, KeysOfOneDirectionShareABit) {
    stage.keyDown(K::UP);
    stage.keyDown(K::W);
    stage.keyDown(K::UP, 0, true); // key repeat
    EXPECT_EQ(take(), (Events{"moveUp"}));
    // Both keys set the same bit, so releasing either one clears it and ends the move, even with
    // the other still down. The later release then finds nothing to end.
    stage.keyUp(K::W);
    EXPECT_EQ(take(), (Events{"moveEnd"}));
    stage.keyUp(K::UP);
    EXPECT_EQ(take(), (Events{}));
}

TEST_F(PadsTest, NewestPressWinsAndReleaseFallsBack) {
    stage.keyDown(K::LEFT);
    stage.keyDown(K::RIGHT);
    stage.keyDown(K::UP);
    EXPECT_EQ(take(), (Events{"moveLeft", "moveEnd", "moveRight", "moveEnd", "moveUp"}));
    // Left and right are both still held, and the group does not choose between them. Once a
    // single direction remains, as after the next release, it starts again.
    stage.keyUp(K::UP);
    EXPECT_EQ(take(), (Events{"moveEnd"})) << "two directions held: nothing starts";
    stage.keyUp(K::RIGHT);
    EXPECT_EQ(take(), (Events{"moveLeft"}));
    stage.keyUp(K::S); // releasing what is not held changes nothing
    EXPECT_EQ(take(), (Events{}));
    stage.keyDown(K::SPACE);
    EXPECT_EQ(take(), (Events{"moveEnd"})) << "a key that is no direction ends the move";
    stage.keyUp(K::SPACE);
    EXPECT_EQ(take(), (Events{"moveLeft"}));
}

TEST_F(PadsTest, TakenOffTheStageForgetsEverythingSilently) {
    stage.keyDown(K::LEFT);
    take();
    // The returned pointer keeps the group alive off the stage, so its state can be read and the
    // same object put back.
    auto kept = stage.removeChild(group);
    EXPECT_EQ(take(), (Events{})) << "no moveEnd on removal";
    EXPECT_EQ(group->keysHeld(), 0u);
    EXPECT_EQ(group->activeDirection(), 0u);
    stage.keyDown(K::RIGHT);
    EXPECT_EQ(take(), (Events{})) << "no keys while off the stage";
    stage.addChild(std::move(kept));
    // The release of a key pressed before the removal: its bit was cleared then, so no stray
    // moveEnd follows.
    stage.keyUp(K::LEFT);
    EXPECT_EQ(take(), (Events{}));
    stage.keyDown(K::DOWN);
    EXPECT_EQ(take(), (Events{"moveDown"}));
}
