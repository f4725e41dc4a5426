// Levers count keys; doors open when none is counted and slam shut on a creature.
#include "support/EngineRuleTest.h"

#include "games/gorvix/model/Door.h"
#include "games/gorvix/model/Lever.h"
#include "games/gorvix/model/Player.h"
#include "games/gorvix/model/Stinger.h"

#include <gtest/gtest.h>

#include <algorithm>

using enginetest::EngineRig;
using namespace gorvix;

namespace {

struct DoorTest : enginetest::RuleTest {
    // Takes one step: the key is pressed and released at once, then frames run until the dog's
    // glide is over. A level must have been built first, as the dog is needed. Levers and doors go
    // on working during these frames.
    void walk(void (PlayerController::*move)()) {
        (rig.world.controller.*move)();
        rig.world.controller.stop();
        rig.framesUntil([&] { return !dog->isInMotion(); });
    }
};

} // namespace

// The lever starts its turn as soon as the dog enters its cell, before a frame has run. The key is
// released in the third frame, when the turn ends, and the door starts to open in that same frame.
// It still blocks the way until its own animation has ended.
TEST_F(DoorTest, ALeverReleasesItsKeyWhenItsTurnEndsAndTheDoorOpensAfterItsOwn) {
    build({"!l d ", "#####"});
    auto lever = rig.world.first<Lever>();
    auto door = rig.world.first<Door>();
    EXPECT_EQ(rig.world.keys, 1u);
    EXPECT_EQ(door->state(), "closed");
    rig.world.controller.moveRight();
    rig.world.controller.stop();
    EXPECT_EQ(lever->state(), "turnON");
    EXPECT_EQ(rig.world.sounds.back(), "play lever lever");
    rig.frames(2);
    EXPECT_EQ(rig.world.keys, 1u); // counted until the turn animation ends
    rig.frame();
    EXPECT_EQ(lever->state(), "on");
    EXPECT_EQ(rig.world.keys, 0u);
    EXPECT_EQ(rig.world.signals, (std::vector<std::string>{"updatekeys " + lever->id()}));
    EXPECT_EQ(door->state(), "opening");
    EXPECT_TRUE(door->flags() & Door::O_IMPASSABLE);
    int opened = rig.framesUntil([&] { return door->state() == "open"; });
    EXPECT_EQ(opened, 4); // shown at the next refresh, ends four view passes later
    EXPECT_FALSE(door->flags() & Door::O_IMPASSABLE);
    // The grid keeps flags of its own for the cell, and these must follow the door's change,
    // leaving nothing but O_ACTIVE.
    EXPECT_EQ(rig.world.grid()->getEl(3, 0)->flags(), unsigned(Door::O_ACTIVE));
}

TEST_F(DoorTest, EveryLeverMustBeOnForTheDoorsToOpen) {
    build({"!ll d", "#####"});
    auto door = rig.world.first<Door>();
    EXPECT_EQ(rig.world.keys, 2u);
    walk(&PlayerController::moveRight);
    EXPECT_EQ(rig.world.keys, 1u);
    EXPECT_EQ(door->state(), "closed");
    walk(&PlayerController::moveRight);
    EXPECT_EQ(rig.world.keys, 0u);
    // Already open when walk returns, because the three frames of the lever's turn and the four of
    // the door's opening fit into the dog's glide.
    EXPECT_EQ(door->state(), "open");
}

// The dog steps onto the lever, off to the right and back on, all within the 40 frames of the
// turn. The animation is therefore shown twice, but no turn has ended and the key is still
// counted. When the restarted turn ends, the key is released once.
TEST_F(DoorTest, EnteringALeverDuringItsTurnStartsTheTurnOver) {
    auto anims = enginetest::FakeVisual::defaultAnims();
    anims["turnON"] = {40, false}; // long enough to step off and back on
    rig.world.setAnims(anims);
    build({"!l ", "###"});
    auto lever = rig.world.first<Lever>();
    auto* sprite = static_cast<enginetest::FakeVisual*>(lever->visual());
    walk(&PlayerController::moveRight);
    walk(&PlayerController::moveRight);
    walk(&PlayerController::moveLeft);
    EXPECT_EQ(lever->state(), "turnON");
    EXPECT_EQ(std::count(sprite->history().begin(), sprite->history().end(), "turnON"), 2);
    EXPECT_EQ(rig.world.keys, 1u);
    rig.framesUntil([&] { return lever->state() == "on"; });
    EXPECT_EQ(rig.world.keys, 0u);
}

TEST_F(DoorTest, ThrowingTheLeverBackClosesTheDoorOnAMonster) {
    // The monster is boxed in until the door opens; then the door is its only way.
    rig.script({0.9}); // it never walks on past a cell
    build({"!l dS#", "######"});
    auto lever = rig.world.first<Lever>();
    auto door = rig.world.first<Door>();
    auto monster = rig.world.first<Stinger>();
    walk(&PlayerController::moveRight); // the lever turns on
    rig.framesUntil([&] { return door->state() == "open"; });
    rig.framesUntil([&] { return monster->x() == 3 && !monster->isInMotion(); });
    // The rest of the test means nothing unless the monster stands in the doorway, so it ends here
    // if it does not.
    ASSERT_EQ(monster->x(), 3);
    walk(&PlayerController::moveLeft);
    walk(&PlayerController::moveRight); // the dog throws it back
    auto* sprite = static_cast<enginetest::FakeVisual*>(lever->visual());
    EXPECT_EQ(sprite->history().back(), "off");
    EXPECT_EQ(sprite->history().end()[-2], "turnOFF");
    EXPECT_EQ(rig.world.keys, 1u);
    EXPECT_EQ(door->state(), "closed");
    EXPECT_TRUE(monster->isDisposed());
    ASSERT_FALSE(rig.world.explosions.empty());
    // The square is centred on the door at (3, 0) and covers x from 2 to 4. The dog on the lever
    // at x = 1 is just outside it, which is why it survives.
    EXPECT_EQ(rig.world.explosions.back(), (mobile::Rect{2, -1, 3, 3}));
    ASSERT_FALSE(rig.world.scores.empty());
    EXPECT_EQ(rig.world.scores.back().kind, "fly");
    EXPECT_FALSE(dog->isDisposed());
}

// No lever means no counted key, so the door is opening right after the start, before any frame
// has run.
TEST_F(DoorTest, ALevelWithoutLeversOpensItsDoorsAtTheStart) {
    build({"!d "});
    EXPECT_EQ(rig.world.first<Door>()->state(), "opening");
}

// The walls leave the monster no way but over the lever. The 30 further frames are far more than
// the three a turn takes, so a lever set off by it would show.
TEST_F(DoorTest, MonstersWalkOverLeversWithoutWorkingThem) {
    build({"#Sl#", "####"});
    auto lever = rig.world.first<Lever>();
    auto monster = rig.world.first<Stinger>();
    EXPECT_GT(rig.framesUntil([&] { return monster->x() == 2; }), 0);
    rig.frames(30);
    EXPECT_EQ(lever->state(), "off");
    EXPECT_EQ(rig.world.keys, 1u);
}
