// Blasts in two phases: creatures at once, the rest when the blast's animation ends.
#include "support/EngineFakeWorld.h"

#include "games/gorvix/model/Bomb.h"
#include "games/gorvix/model/BreakableTile.h"
#include "games/gorvix/model/Explosion.h"
#include "games/gorvix/model/Goal.h"
#include "games/gorvix/model/Player.h"
#include "games/gorvix/model/Sand.h"
#include "games/gorvix/model/UnbreakableTile.h"

#include <gtest/gtest.h>

#include <algorithm>

using enginetest::EngineRig;
using mobile::Rect;
using namespace gorvix;

// The bomb falls from (1, 0) to (1, 1), so its square covers rows 0 to 2 and leaves row 3 alone.
// The dog is gone in the landing frame, while the breakable tile and the sand in row 2 stay until
// the animation is over. The exit and the wall lie in the square too, but survive.
TEST(Blast, CreaturesGoAtOnceTheRestWhenTheAnimationEndsSurvivorsStay) {
    EngineRig rig;
    // The bomb drops one cell onto the wall and blasts the whole 3 x 3.
    rig.world.build({"vs!", "   ", "%#.", "###"});
    rig.world.start();
    auto bomb = rig.world.first<Bomb>();
    auto dog = rig.world.first<Player>();
    int landing = rig.framesUntil([&] { return bomb->isDisposed(); });
    ASSERT_GT(landing, 0);
    EXPECT_EQ(rig.world.explosions.at(0), (Rect{0, 0, 3, 3}));
    EXPECT_TRUE(dog->isDisposed());
    EXPECT_EQ(rig.world.picture(), (std::vector<std::string>{"v  ", "   ", "%#.", "###"}));
    // The explosion animation (6 frames) started in the landing frame's step pass.
    rig.frames(3);
    EXPECT_EQ(rig.world.picture()[2], "%#.");
    rig.frame();
    EXPECT_EQ(rig.world.picture(), (std::vector<std::string>{"v  ", "   ", " # ", "###"}));
    EXPECT_NE(std::find(rig.world.sounds.begin(), rig.world.sounds.end(), "play dig sand"),
              rig.world.sounds.end());
}

// The first bomb lands at (1, 1) and its square reaches x 0 to 2 and y 0 to 2, which takes in the
// second bomb at (2, 2) but not the breakable tile at (2, 3). The second bomb goes off four frames
// later, when the first blast completes, and its own square, y 1 to 3, then reaches that tile.
TEST(Blast, BombsInABlastGoOffInTurnOneAnimationLater) {
    EngineRig rig;
    rig.world.build({" s  ", "    ", " #s ", "##%#"});
    rig.world.start();
    auto first = rig.world.at<Bomb>(1, 0);
    auto second = rig.world.at<Bomb>(2, 2);
    rig.framesUntil([&] { return first->isDisposed(); });
    EXPECT_EQ(rig.world.explosions.size(), 1u);
    int chained = rig.framesUntil([&] { return second->isDisposed(); }, 20);
    EXPECT_EQ(chained, 4);
    ASSERT_EQ(rig.world.explosions.size(), 2u);
    EXPECT_EQ(rig.world.explosions[1], (Rect{1, 1, 3, 3}));
    EXPECT_TRUE(rig.world.at<BreakableTile>(2, 3)); // not in the first blast's square
    rig.frames(5);
    EXPECT_FALSE(rig.world.at<BreakableTile>(2, 3));
    EXPECT_TRUE(rig.world.at<UnbreakableTile>(1, 2));
}

// Calls the two phases directly, without frames between them. The first removes the dog and leaves
// all eight sand cells; the second clears the sand. The single effect at the end shows that the
// dog was not destroyed a second time.
TEST(Blast, ThePhasesWalkCopiesAndPassOverTheDestroyed) {
    EngineRig rig;
    rig.world.build({"...", ".!.", "..."});
    rig.world.start();
    Rect all{0, 0, 3, 3};
    Explosion::blastCreatures(rig.world, all);
    EXPECT_EQ(rig.world.count<Player>(), 0);
    EXPECT_EQ(rig.world.count<Sand>(), 8);
    Explosion::blastSurvivors(rig.world, all);
    EXPECT_EQ(rig.world.count<Sand>(), 0);
    EXPECT_EQ(rig.world.effects.size(), 1u); // the dog's death effect
}

// The longer side becomes the side of the square. For {4, 6, 3, 1} that is 3, so the top moves up
// by (3 - 1) / 2 = 1, from 6 to 5. A rectangle that is already square comes back unchanged.
TEST(Blast, EffectSquareIsCentredOnTheRectangle) {
    EXPECT_EQ(Explosion::effectSquare({4, 6, 3, 1}), (Rect{4, 5, 3, 3}));
    EXPECT_EQ(Explosion::effectSquare({4, 6, 3, 3}), (Rect{4, 6, 3, 3}));
}
