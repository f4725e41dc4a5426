// The exit: waiting for the iron balls, opening with the last one, letting the dog out.
#include "support/EngineRuleTest.h"

#include "games/gorvix/model/Ball.h"
#include "games/gorvix/model/Goal.h"
#include "games/gorvix/model/Player.h"

#include <gtest/gtest.h>

#include <algorithm>

using enginetest::EngineRig;
using namespace gorvix;

using ExitTest = enginetest::RuleTest;

TEST_F(ExitTest, WithoutBallsTheExitIsOpenFromTheStart) {
    build({"!", "v", "#"});
    EXPECT_EQ(rig.world.first<Goal>()->state(), "win");
    auto dog = rig.world.first<Player>();
    rig.world.controller.moveDown(); // held, but the dog does not run on out of the exit
    EXPECT_TRUE(dog->reachedGoal());
    int frames = rig.framesUntil([&] { return rig.world.exits > 0; });
    EXPECT_EQ(frames, 11); // the end of the glide into the exit's cell
    EXPECT_EQ(dog->y(), 1);
    EXPECT_FALSE(dog->isInMotion());
}

TEST_F(ExitTest, TheLastBallSinkingInOpensTheExit) {
    build({"i", " ", "v", "#"});
    auto ball = rig.world.first<Ball>();
    auto exit = rig.world.first<Goal>();
    EXPECT_EQ(exit->state(), "idle");
    EXPECT_EQ(rig.world.balls, 1u);
    rig.framesUntil([&] { return ball->state() == "splash"; });
    EXPECT_TRUE(played("play lavasplash lavasplash"));
    EXPECT_DOUBLE_EQ(ball->speed(), 3);
    EXPECT_EQ(rig.world.ballsDone, 0u);
    int sinking = rig.framesUntil([&] { return ball->isDisposed(); });
    // The fall ends its cell exactly on a frame and carries one frame of travel (6 of the 60
    // pixels) into the exit's cell; the other 54 take 18 frames at 3 cells per second, and the
    // glide ends at the first frame past its cell, the 19th.
    EXPECT_EQ(sinking, 19);
    EXPECT_EQ(rig.world.ballsDone, 1u);
    EXPECT_EQ(rig.world.signals, (std::vector<std::string>{"updateBalls " + ball->id()}));
    EXPECT_EQ(exit->state(), "exit");
    EXPECT_TRUE(played("play lavaempty lavaempty"));
    rig.framesUntil([&] { return exit->state() == "win"; }, 10);
    EXPECT_EQ(exit->state(), "win");
}

TEST_F(ExitTest, ABallCountedWhileOthersRemainZapsAndTheExitWaits) {
    build({"i  ", "  i", "v #"});
    auto exit = rig.world.first<Goal>();
    EXPECT_EQ(rig.world.balls, 2u);
    rig.frames(60);
    EXPECT_EQ(rig.world.ballsDone, 1u);
    EXPECT_TRUE(played("play lavazap lavazap"));
    EXPECT_EQ(exit->state(), "idle");
}

TEST_F(ExitTest, TheExitLetsOnlyBallsInWhileIdleAndOnlyFromAbove) {
    build({"!i", "v#", "##"});
    auto dog = rig.world.first<Player>();
    dog->goDown();
    EXPECT_EQ(dog->y(), 0);
    EXPECT_FALSE(dog->reachedGoal());
}

TEST_F(ExitTest, ABallBlownUpByItsOwnLandingIsNotCountedAgain) {
    // Below the exit stands the dog: the sinking ball's landing test finds it and the ball
    // explodes. It is lost: not counted, no signal, destroyed once.
    build({"i", " ", "v", "!", "#"});
    auto ball = rig.world.first<Ball>();
    auto sprite = rig.world.spriteOf(*ball);
    rig.framesUntil([&] { return ball->isDisposed(); });
    EXPECT_EQ(rig.world.explosions.size(), 1u);
    EXPECT_EQ(rig.world.ballsDone, 0u);
    EXPECT_TRUE(rig.world.signals.empty());
    EXPECT_EQ(sprite->disposals(), 1);
    EXPECT_EQ(rig.world.first<Goal>()->state(), "idle");
    EXPECT_TRUE(rig.world.first<Player>() == nullptr);
}

TEST_F(ExitTest, TheSplashHoldsItsLastFrame) {
    build({"i", " ", "v", "#"});
    auto ball = rig.world.first<Ball>();
    auto* sprite = static_cast<enginetest::FakeVisual*>(ball->visual());
    rig.framesUntil([&] { return sprite->animEnds() > 0; });
    EXPECT_TRUE(sprite->stopped());
    EXPECT_FALSE(ball->isDisposed());
}
