// The wanderer, the chaser and their meetings with the dog.
#include "support/EngineRuleTest.h"

#include "games/gorvix/model/BreakableTile.h"
#include "games/gorvix/model/Kitty.h"
#include "games/gorvix/model/Player.h"
#include "games/gorvix/model/Stinger.h"
#include "games/gorvix/model/UnbreakableTile.h"

#include <gtest/gtest.h>

#include <set>

using enginetest::EngineRig;
using mobile::MyGameObject;
using mobile::Point;
using namespace gorvix;
using MonsterTest = enginetest::RuleTest;

namespace {

// The first random draw and the direction it must lead to on an open board. With four ways open
// the draws fit equal quarters: 0.3 * 4 = 1.2 takes entry 1, left, and 0.6 * 4 = 2.4 takes entry
// 2, down.
struct WanderCase {
    double draw;
    Point expected;
};

class Wanderer : public testing::TestWithParam<WanderCase> {};

} // namespace

TEST_P(Wanderer, PicksAmongTheOpenDirectionsRightLeftDownUp) {
    EngineRig rig;
    rig.script({GetParam().draw, 0.99});
    rig.world.build({"   ", " S ", "   "});
    rig.world.start();
    auto monster = rig.world.first<Stinger>();
    rig.frame();
    ASSERT_TRUE(monster->isInMotion());
    EXPECT_EQ(*monster->currentDirection(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Draws, Wanderer,
                         testing::Values(WanderCase{0.0, MyGameObject::DIR_RIGHT},
                                         WanderCase{0.3, MyGameObject::DIR_LEFT},
                                         WanderCase{0.6, MyGameObject::DIR_DOWN},
                                         WanderCase{0.99, MyGameObject::DIR_UP}));

TEST_F(MonsterTest, AWandererGoesOnWithSevenChancesInTen) {
    rig.script({0.0, 0.69, 0.7}); // right; on past the first cell; stop at the second
    build({"S    "});
    auto monster = rig.world.first<Stinger>();
    // The monster is still at rest here, so the wait depends on a frame being run before the
    // condition is first asked.
    rig.framesUntil([&] { return !monster->isInMotion(); });
    // Two more cells are open to the right, so the 0.7 draw ended the walk and not a wall.
    EXPECT_EQ(monster->x(), 2);
    EXPECT_EQ(rig.scripted->draws(), 3);
}

TEST_F(MonsterTest, AWandererPausesMoreThanASecondBetweenWalks) {
    rig.script({0.0, 0.9});
    build({"S    "});
    auto monster = rig.world.first<Stinger>();
    rig.framesUntil([&] { return !monster->isInMotion(); });
    double stoppedAt = rig.world.currentTime();
    rig.framesUntil([&] { return monster->isInMotion(); });
    EXPECT_GT(rig.world.currentTime() - stoppedAt, 1000);
    // A frame at 60 a second lasts 16.7 ms, so 17 ms lets the walk begin in the first frame past
    // the second and no later.
    EXPECT_LT(rig.world.currentTime() - stoppedAt, 1000 + 17);
}

TEST_F(MonsterTest, ABoxedWandererTriesAgainEverySecond) {
    build({"#%#", "#S#", "###"});
    auto monster = rig.world.first<Stinger>();
    rig.frames(30); // first decision at frame 1 (16 ms): boxed
    // Opening the box between two decisions shows that the monster does not notice it until its
    // next try.
    rig.world.destroyObject(*rig.world.at<BreakableTile>(1, 0));
    // The next decision comes at the first frame more than 1000 ms after the first one:
    // frame 61 (1016.7 ms) is exactly 1000 ms later, not more; frame 62 is.
    EXPECT_GT(rig.framesUntil([&] { return monster->isInMotion(); }), 0);
    EXPECT_NEAR(rig.world.currentTime(), 62 * 1000.0 / 60, 1e-6);
    EXPECT_EQ(monster->y(), 0);
}

TEST_F(MonsterTest, WanderingIsRepeatableWithTheSameSeed) {
    // Each run has its own rig and generator, so nothing but the seed ties one path to the other.
    auto run = [](std::uint64_t seed) {
        EngineRig rig;
        platform::SeededRandom random(seed);
        rig.world.useRandom(random);
        rig.world.build({"      ", " S    ", "   #  ", "      "});
        rig.world.start();
        auto monster = rig.world.first<Stinger>();
        std::vector<std::pair<double, double>> path;
        for (int i = 0; i < 600; ++i) {
            rig.frame();
            path.emplace_back(monster->x(), monster->y());
        }
        return path;
    };
    auto a = run(42);
    EXPECT_EQ(a, run(42));
    std::set<std::pair<double, double>> visited(a.begin(), a.end());
    // Two monsters that never moved would have equal paths as well.
    EXPECT_GT(visited.size(), 3u); // it did wander
}

// A level and the direction its chaser must choose, empty where it has none. The label becomes
// part of the test's name, so it must be unique and hold only letters, digits or underscores.
struct ChaseCase {
    const char* label;
    std::vector<std::string> rows; // the dog and one chaser
    std::optional<Point> expected;
};

class Chaser : public testing::TestWithParam<ChaseCase> {};

TEST_P(Chaser, HeadsAlongTheFartherAxisVerticalOnATie) {
    EngineRig rig;
    rig.world.build(GetParam().rows);
    rig.world.start();
    // No frame is run, so this asks for the decision alone. In bothBlocked the two ways toward the
    // dog are walled and the answer is empty although the cell to the right is open: a chaser does
    // not step away.
    EXPECT_EQ(rig.world.first<Kitty>()->selectBestDirection(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Chaser,
    testing::Values(ChaseCase{"tieGoesUp", {"!    ", "     ", "  K  "}, MyGameObject::DIR_UP},
                    ChaseCase{
                        "upBlockedGoesLeft", {"!    ", "  #  ", "  K  "}, MyGameObject::DIR_LEFT},
                    ChaseCase{"bothBlocked", {"!    ", "  #  ", " #K  "}, std::nullopt},
                    ChaseCase{"fartherAcross", {"!    ", "    K"}, MyGameObject::DIR_LEFT},
                    ChaseCase{"fartherDown", {"  K", "   ", "   ", "!  "}, MyGameObject::DIR_DOWN},
                    ChaseCase{"noDog", {"  K"}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(MonsterTest, AChaserWalksOnOnlyWhileItsDirectionStaysTheBest) {
    build({"!    ", "     ", "    K"});
    auto kitty = rig.world.first<Kitty>();
    // dx = -4, dy = -2: it heads left and keeps going until |dx| no longer exceeds |dy|.
    rig.framesUntil([&] { return !kitty->isInMotion(); });
    // At x = 2 both distances are 2 and the tie prefers up, so left is no longer the best and the
    // walk ends before the turn.
    EXPECT_EQ(kitty->x(), 2);
    EXPECT_EQ(kitty->y(), 2);
}

TEST_F(MonsterTest, TheDogWalkingIntoAMonsterDiesWithoutItsDeathEffect) {
    build({"!S#", "###"});
    auto dog = rig.world.first<Player>();
    auto monster = rig.world.first<Stinger>();
    // No frame follows: the meeting is settled inside this call.
    rig.world.controller.moveRight();
    EXPECT_TRUE(dog->isDisposed());
    EXPECT_TRUE(monster->isDisposed());
    EXPECT_EQ(dog->x(), 0); // the entry stopped with the dog
    // The square is 3 by 3 around the monster's cell (1, 0), so it starts at (0, -1) and may reach
    // beyond the grid.
    EXPECT_EQ(rig.world.explosions, (std::vector<mobile::Rect>{{0, -1, 3, 3}}));
    EXPECT_EQ(rig.world.effects.size(), 1u); // the blast only
    ASSERT_EQ(rig.world.scores.size(), 1u);
    EXPECT_EQ(rig.world.scores[0].kind, "fly");
}

TEST_F(MonsterTest, AMonsterWalkingIntoTheDogKillsItAndScores) {
    build({"!K#", "###"});
    auto dog = rig.world.first<Player>();
    rig.frame(); // the chaser's first decision: the dog's cell
    EXPECT_TRUE(dog->isDisposed());
    EXPECT_TRUE(rig.world.first<Kitty>() == nullptr);
    ASSERT_EQ(rig.world.scores.size(), 1u);
    EXPECT_EQ(rig.world.scores[0].kind, "kitty");
    EXPECT_EQ(rig.world.effects.size(), 1u);
}

// Each monster scores once, however often it is destroyed and by whichever call. Only explode
// leaves a blast here, and its repeat adds none, hence one explosion for five calls.
TEST_F(MonsterTest, AMonsterDestroyedTwiceScoresOnce) {
    build({"#S#K#", "#####"});
    auto stinger = rig.world.first<Stinger>();
    auto kitty = rig.world.first<Kitty>();
    rig.world.destroyObject(*stinger);
    rig.world.destroyObject(*stinger);
    stinger->die();
    kitty->explode();
    kitty->explode();
    ASSERT_EQ(rig.world.scores.size(), 2u);
    EXPECT_EQ(rig.world.scores[0].kind, "fly");
    EXPECT_EQ(rig.world.scores[1].kind, "kitty");
    EXPECT_EQ(rig.world.explosions.size(), 1u);
}
