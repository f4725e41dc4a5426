// The dog's held and waiting moves, digging, and the controller.
#include "support/EngineRuleTest.h"

#include "games/gorvix/model/BreakableTile.h"
#include "games/gorvix/model/Crystal.h"
#include "games/gorvix/model/Player.h"
#include "games/gorvix/model/Sand.h"
#include "games/gorvix/model/UnbreakableTile.h"
#include "mobile/gameEngines/tileLabyrinth/view/HoverEffect.h"

#include <gtest/gtest.h>

using enginetest::EngineRig;
using namespace gorvix;

using PlayerTest = enginetest::RuleTest;

// The brick fills cell 1, so the order is parked as the waiting move. Once the brick is destroyed,
// the next frame starts it and it becomes the held move.
TEST_F(PlayerTest, AMoveThatCannotStartWaitsAndIsTakenUpWhenTheWayOpens) {
    build({"!% "});
    rig.world.controller.moveRight();
    EXPECT_FALSE(dog->isInMotion());
    EXPECT_TRUE(dog->waitingMove());
    EXPECT_FALSE(dog->heldMove());
    rig.frames(5);
    EXPECT_EQ(dog->x(), 0);
    rig.world.destroyObject(*rig.world.at<BreakableTile>(1, 0));
    rig.frame();
    EXPECT_EQ(dog->x(), 1);
    EXPECT_TRUE(dog->heldMove());
}

TEST_F(PlayerTest, AHeldMoveRunsOnStopsAtAWallAndGoesOnWhenItGoes) {
    build({"!  %  "});
    rig.world.controller.moveRight();
    rig.frames(60);
    // Cell 2 is the last free one before the brick at 3; the held move survives the stop without a
    // new order.
    EXPECT_EQ(dog->x(), 2);
    EXPECT_FALSE(dog->isInMotion());
    rig.world.destroyObject(*rig.world.at<BreakableTile>(3, 0));
    rig.frame();
    EXPECT_TRUE(dog->isInMotion());
    // The cell changes as a move starts, so x is already 3 while the dog is still in motion.
    EXPECT_EQ(dog->x(), 3);
}

TEST_F(PlayerTest, StopForgetsBothMovesButTheMoveUnderWayEnds) {
    build({"!    "});
    rig.world.controller.moveRight();
    rig.world.controller.moveDown(); // cannot start: waits
    rig.world.controller.stop();
    EXPECT_FALSE(dog->heldMove());
    EXPECT_FALSE(dog->waitingMove());
    // Thirty frames are half a second, time for the step under way to end. Reaching only cell 1
    // shows that nothing carried the dog further.
    rig.frames(30);
    EXPECT_EQ(dog->x(), 1);
    EXPECT_EQ(dog->y(), 0);
}

TEST_F(PlayerTest, DiggingScoresDustAndTheSoundFollowsTheDestruction) {
    build({"!.1"});
    rig.world.controller.moveRight();
    EXPECT_EQ(rig.world.count<Sand>(), 0); // dug at the start of the move
    ASSERT_EQ(rig.world.scores.size(), 1u);
    EXPECT_EQ(rig.world.scores[0].kind, "dust");
    // Scores are placed in pixels: cell 1 times the 60 pixel tile.
    EXPECT_EQ(rig.world.scores[0].x, 60);
    EXPECT_EQ(rig.world.sounds.back(), "play dig sand");
    // The held move needs no second order to carry the dog from the dug cell to the crystal in
    // cell 2.
    rig.frames(20);
    EXPECT_EQ(rig.world.count<Crystal>(), 0);
    EXPECT_EQ(rig.world.scores.size(), 2u);
    EXPECT_EQ(rig.world.sounds.back(), "play break glassbreak");
}

TEST_F(PlayerTest, SandGoesSilentlyWhenThePlayIsTornDownOrPaused) {
    build({"!..."});
    rig.world.setPause(true);
    rig.world.destroyObject(*rig.world.at<Sand>(1, 0));
    // The pause is lifted first, so that it cannot be what keeps done() silent.
    rig.world.setPause(false);
    rig.world.done();
    EXPECT_TRUE(rig.world.sounds.empty());
}

TEST_F(PlayerTest, TheDogHoversFromTheStart) {
    build({"!"});
    auto* sprite = static_cast<enginetest::FakeVisual*>(dog->visual());
    auto hover = std::dynamic_pointer_cast<mobile::HoverEffect>(sprite->effect());
    ASSERT_TRUE(hover);
    EXPECT_DOUBLE_EQ(hover->frequency(), 0.5);
    EXPECT_DOUBLE_EQ(hover->halfAmplitude(), 6); // tileSizeY / 5, halved
    rig.frames(30);                              // half a second: a quarter period
    EXPECT_NEAR(sprite->offsetY(), 6, 0.1);
}

TEST_F(PlayerTest, ADeadDogShowsItsDeathAndTheControllerKeepsIt) {
    build({"! "});
    dog->die();
    EXPECT_TRUE(dog->isDisposed());
    EXPECT_EQ(rig.world.effects, (std::vector<std::string>{"die 0 0 60 60"}));
    // The controller still returns the disposed dog, so an order given after death must be ignored
    // and not fail.
    EXPECT_EQ(rig.world.controller.player(), dog);
    rig.world.controller.moveRight(); // a destroyed dog does not move
    EXPECT_EQ(dog->x(), 0);
    PlayerController none;
    none.moveLeft(); // without a dog nothing happens
    none.stop();
}
