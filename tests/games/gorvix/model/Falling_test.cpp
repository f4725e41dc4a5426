// Gravity: falls, stacked falls, pushes and the landing test.
#include "support/EngineFakeWorld.h"

#include "games/gorvix/model/Bomb.h"
#include "games/gorvix/model/ForcedObject.h"
#include "games/gorvix/model/Player.h"

#include <gtest/gtest.h>

#include <algorithm>

using enginetest::EngineRig;
using gorvix::Bomb;
using gorvix::ForcedObject;
using gorvix::Player;
using mobile::Rect;

namespace {

struct FallingTest : testing::Test {
    EngineRig rig;
    // Rows run from top to bottom and the position in a string is x, so rows[1][0] is the cell (0,
    // 1). A test may call this again to go on with a new level.
    void build(std::vector<std::string> rows) {
        rig.world.build(rows);
        rig.world.start();
    }
    // Counts entries that equal the whole line, so the piece's id must match as well as the sound.
    int countSound(const std::string& line) const {
        return static_cast<int>(std::count(rig.world.sounds.begin(), rig.world.sounds.end(), line));
    }
};

} // namespace

TEST_F(FallingTest, APieceFallsCellAfterCellWithoutAStop) {
    build({"o", " ", " ", " ", "#"});
    auto rock = rig.world.first<ForcedObject>();
    // The entry carries the piece's id joined to "fall". The stop entry below names the same id,
    // which ties the sound to this one piece.
    std::string fall = "play " + rock->id() + "fall fall";
    int frames = rig.framesUntil([&] { return !rock->isInMotion(); });
    // The fall starts at the first frame (16 ms); three cells at 6 cells per second take
    // 500 ms, so the glide passes its last cell at the frame of 533 ms.
    EXPECT_EQ(frames, 32);
    EXPECT_EQ(rock->y(), 3);
    // One start and one stop over three cells show that the fall is a single motion and does not
    // begin anew in each cell.
    EXPECT_EQ(countSound(fall), 1);
    EXPECT_EQ(countSound("stop " + rock->id() + "fall"), 1);
    EXPECT_TRUE(rig.world.explosions.empty()); // landing on a wall breaks nothing
}

// A piece sets off when the cell below it has been given up. After the first frame the lower piece
// is moving and the upper is not; it follows in the second, and both come to rest in the same
// order, in rows 2 and 3.
TEST_F(FallingTest, OfTwoStackedPiecesTheUpperFallsOneFrameLater) {
    build({"o", "o", " ", " ", "#"});
    auto upper = rig.world.at<ForcedObject>(0, 0);
    auto lower = rig.world.at<ForcedObject>(0, 1);
    rig.frame();
    EXPECT_TRUE(lower->isInMotion());
    EXPECT_FALSE(upper->isInMotion());
    rig.frame();
    EXPECT_TRUE(upper->isInMotion());
    rig.frames(60);
    EXPECT_EQ(rig.world.picture(), (std::vector<std::string>{" ", " ", "o", "o", "#"}));
}

struct PushCase {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* label;
    std::vector<std::string> rows; // the dog is at (0, 1) and moves right
    bool pushed;
};

class Push : public testing::TestWithParam<PushCase> {};

// goRight is called directly and no frame is run: the cell coordinates change at once, and the
// glide would only catch up with them later. The dog and the rock must either both move or both
// stay.
TEST_P(Push, OnlyTheDogSidewaysOnlyOnePieceNeverOnTheBottomRow) {
    EngineRig rig;
    rig.world.build(GetParam().rows);
    rig.world.start();
    auto dog = rig.world.first<Player>();
    auto rock = rig.world.at<ForcedObject>(1, 1);
    // The bomb case passes through here too, so a Bomb has to be found as a ForcedObject.
    ASSERT_TRUE(rock);
    dog->goRight();
    EXPECT_EQ(dog->x() == 1, GetParam().pushed);
    EXPECT_EQ(rock->x() == 2, GetParam().pushed);
    // A refused push need not have logged a sound, and back() on an empty log would be undefined.
    if (GetParam().pushed) {
        EXPECT_EQ(rig.world.sounds.back(), "play " + rock->id() + "dragrock dragrock");
    }
}

// What decides is the cell under the rock's starting place, (1, 2), not the one under its
// destination. "onSand" is pushed although (2, 2) is empty, and "overAHole" is refused although
// (2, 2) is a wall. In the case with the exit, the ball in the last row keeps the exit waiting;
// without a ball it would be open from the start.
INSTANTIATE_TEST_SUITE_P(
    Cases, Push,
    testing::Values(PushCase{"onAWall", {"   ", "!o ", "###"}, true},
                    PushCase{"onSand", {"   ", "!o ", " . "}, true},
                    PushCase{"onAnotherPiece", {"   ", "!o ", " o ", " # "}, true},
                    PushCase{"bombOnAWall", {"   ", "!s ", "###"}, true},
                    PushCase{"onALever", {"   ", "!o ", "#l#"}, true},
                    PushCase{"onAnExitWaitingForBalls", {"   ", "!o ", "#v#", "  i"}, true},
                    PushCase{"onAMonster", {"   ", "!o ", "#S#", "###"}, true},
                    PushCase{"onTheBottomRow", {"   ", "!o "}, false},
                    PushCase{"twoInARow", {"    ", "!oo ", "####"}, false},
                    PushCase{"againstAWall", {"   ", "!o#", "###"}, false},
                    PushCase{"overAHole", {"   ", "!o ", "# #"}, false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(FallingTest, TheDogCannotPushUpOrDown) {
    build({" o ", " ! ", " # "});
    auto dog = rig.world.first<Player>();
    dog->goUp();
    EXPECT_EQ(dog->y(), 1);
    EXPECT_FALSE(dog->isInMotion());
}

// The row has five cells, so the rock can go from x = 1 to the last column, x = 4. That is three
// pushes, after which the dog stands behind it at x = 3 and can go no further.
TEST_F(FallingTest, APushedPieceStillGlidingStartsOverFromItsCell) {
    build({"     ", "!o   ", "#####"});
    auto dog = rig.world.first<Player>();
    auto rock = rig.world.at<ForcedObject>(1, 1);
    rig.world.controller.moveRight(); // held: the dog keeps pushing
    int pushes = 0;
    for (int i = 0; i < 40; ++i) {
        rig.frame();
        // Keeps the greatest distance in cells that the rock has been moved from its start.
        pushes = std::max(pushes, int(rock->x()) - 1);
    }
    EXPECT_EQ(rock->x(), 4);
    EXPECT_EQ(dog->x(), 3);
    // Only the first push plays the sound; the later ones restart the glide silently.
    EXPECT_EQ(countSound("play " + rock->id() + "dragrock dragrock"), 1);
    EXPECT_EQ(pushes, 3);
}

TEST_F(FallingTest, LandingOnACreatureBlowsThePieceUpAndKillsIt) {
    build({"o", " ", "!", "#"});
    auto rock = rig.world.first<ForcedObject>();
    auto dog = rig.world.first<Player>();
    rig.framesUntil([&] { return rock->isDisposed(); });
    ASSERT_EQ(rig.world.explosions.size(), 1u);
    // The level is one column wide, so the rectangle reaches past both sides of it; it is recorded
    // without being clipped.
    EXPECT_EQ(rig.world.explosions[0], (Rect{-1, 2, 3, 1})); // the row below the piece
    EXPECT_TRUE(dog->isDisposed());                          // creatures die at once
    ASSERT_EQ(rig.world.effects.size(), 2u);
    // Effects are in pixels, with 60 to a cell. The row {-1, 2, 3, 1} widens to the square {-1, 1,
    // 3, 3}, which gives -60, 60, 180, 180. The dog's own cell (0, 2) gives 0, 120, 60, 60.
    EXPECT_EQ(rig.world.effects[0], "explode -60 60 180 180");
    EXPECT_EQ(rig.world.effects[1], "die 0 120 60 60");
}

// Unlike the landing on a creature, the blast is centred on the bomb at (0, 2) and covers three
// rows. The rock at (0, 1) does not explode itself, so there is one explosion, but it lies inside
// that square.
TEST_F(FallingTest, LandingOnABombSetsItOffAndThePieceStays) {
    build({"o", " ", "s", "#"});
    auto rock = rig.world.first<ForcedObject>();
    auto bomb = rig.world.first<Bomb>();
    rig.framesUntil([&] { return bomb->isDisposed(); });
    ASSERT_EQ(rig.world.explosions.size(), 1u);
    EXPECT_EQ(rig.world.explosions[0], (Rect{-1, 1, 3, 3}));
    EXPECT_FALSE(rock->isDisposed());
    // It stands in the bomb's square and goes when the blast completes.
    int later = rig.framesUntil([&] { return rock->isDisposed(); }, 20);
    EXPECT_GT(later, 0);
}

TEST_F(FallingTest, ABombGoesOffWhenItLandsButNotWhenPushed) {
    build({"s", " ", "#"});
    auto bomb = rig.world.first<Bomb>();
    rig.framesUntil([&] { return bomb->isDisposed(); });
    EXPECT_EQ(rig.world.explosions.size(), 1u);

    // Building anew also has to clear the recorded explosions, or the one from the first half
    // would break the last check.
    build({"    ", "!s  ", "####"});
    auto pushed = rig.world.first<Bomb>();
    rig.world.controller.moveRight();
    // Released at once, so the dog takes one step and the bomb moves from x = 1 to x = 2. The 30
    // frames then let the glide end, which must not count as a landing.
    rig.world.controller.stop();
    rig.frames(30);
    EXPECT_EQ(pushed->x(), 2);
    EXPECT_FALSE(pushed->isDisposed());
    EXPECT_TRUE(rig.world.explosions.empty());
}

// The rock stays at rest while the door is opening and starts in the frame after it has opened. It
// then passes through the door's cell and stops on the wall at y = 2; two cells at 6 per second
// take about 20 frames, well within the 40.
TEST_F(FallingTest, APieceFallsThroughADoorOnlyOnceItIsOpen) {
    build({"o", "d", " ", "#"}); // no lever: the door opens as the play starts
    auto rock = rig.world.first<ForcedObject>();
    int frames = rig.framesUntil([&] { return rock->isInMotion(); });
    EXPECT_EQ(frames, 5); // the door's 5-frame opening animation ends in frame 4
    rig.frames(40);
    EXPECT_EQ(rock->y(), 2);
}
