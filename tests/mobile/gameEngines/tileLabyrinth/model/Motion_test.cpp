// The glide on the wall clock, entry reactions, and the direction helpers.
#include "support/EngineFakeWorld.h"

#include "games/gorvix/model/ForcedObject.h"
#include "games/gorvix/model/Player.h"
#include "mobile/gameEngines/tileLabyrinth/model/Creature.h"
#include "mobile/gameEngines/tileLabyrinth/model/MovingObject.h"

#include <gtest/gtest.h>

#include <cmath>

using enginetest::EngineRig;
using enginetest::FakeVisual;
using mobile::MovingObject;
using mobile::MyGameObject;
using mobile::Point;
using mobile::Rect;

namespace {

struct GlideTest : testing::Test {
    EngineRig rig;
    std::shared_ptr<gorvix::Player> dog;
    FakeVisual* sprite = nullptr;

    // The world must be filled before start() and before the dog is looked up. The sprite is a
    // plain pointer to the dog's visual, so it is valid only as long as the dog keeps that visual.
    void build(std::vector<std::string> rows) {
        rig.world.build(rows);
        rig.world.start();
        dog = rig.world.first<gorvix::Player>();
        sprite = static_cast<FakeVisual*>(dog->visual());
    }
    double spriteX() const { return sprite->x(); }
};

} // namespace

TEST_F(GlideTest, TheDogStandsInItsTargetCellAtOnceAndStopsAtItsEnd) {
    build({"!     "});
    rig.world.controller.moveRight();
    rig.world.controller.stop(); // a tap: the move under way ends at its cell
    EXPECT_EQ(dog->x(), 1);      // the dog stands in its target cell at once
    EXPECT_TRUE(rig.world.grid()->getEl(0, 0)->objects().empty());
    // 166.7 ms at 6 cells per second: frame 10 is at 166 ms, frame 11 at 183 ms.
    int frames = rig.framesUntil([&] { return !dog->isInMotion(); });
    EXPECT_EQ(frames, 11);
    // At 183 ms and 360 px/s the sprite would be near 66 px; stopping puts it back exactly on the
    // cell at 60.
    EXPECT_EQ(spriteX(), 60);
    EXPECT_EQ(dog->state(), "idle");
}

// Ten frames end at 166 ms, or 59.8 px, still inside the first cell. Up to there the position is
// plain speed times time: 6 cells of 60 px make 360 px/s.
TEST_F(GlideTest, TheSpriteFollowsTheClockUntilItPassesTheCell) {
    build({"!     "});
    rig.world.controller.moveRight();
    rig.world.controller.stop();
    for (int i = 1; i <= 10; ++i) {
        rig.frame();
        EXPECT_NEAR(spriteX(), 360.0 * rig.world.currentTime() / 1000, 1e-9) << "frame " << i;
    }
}

TEST_F(GlideTest, ALongFrameCoversAtMostOneTwentyFourthOfASecond) {
    build({"!     "});
    rig.world.controller.moveRight();
    rig.world.controller.stop();
    rig.clock.advance(5000); // a pause of the app, or one very slow frame
    rig.frame();
    EXPECT_DOUBLE_EQ(spriteX(), 15); // 360 px/s over 1/24 s
    // This frame is about 16 ms long, worth 6 px, yet the sprite moves 15 again. The time cut off
    // by the limit is not lost but made up over the next frames.
    rig.frame();
    EXPECT_DOUBLE_EQ(spriteX(), 30);
    // Two more steps of 15 px bring the sprite from 30 to exactly 60. The move ends only once the
    // cell is passed, so it takes one frame more.
    rig.frames(2);
    EXPECT_DOUBLE_EQ(spriteX(), 60);
    EXPECT_TRUE(dog->isInMotion()); // not past the cell yet
    rig.frame();
    EXPECT_FALSE(dog->isInMotion());
    EXPECT_EQ(spriteX(), 60);
}

// Without a stop, each move starts from where the last one overshot. Setting the sprite back to
// the cell at every border would break the strict growth or the formula checked here.
TEST_F(GlideTest, ChainingKeepsTheOvershootAndLosesNoFrame) {
    build({"!     "});
    rig.world.controller.moveRight(); // held: the dog runs on
    double last = 0;
    for (int i = 1; i <= 40; ++i) {
        rig.frame();
        double t = rig.world.currentTime();
        EXPECT_TRUE(dog->isInMotion());
        EXPECT_GT(spriteX(), last) << "frame " << i;
        EXPECT_NEAR(spriteX(), 360.0 * t / 1000, 1e-6) << "frame " << i;
        EXPECT_EQ(dog->state(), "right");
        last = spriteX();
    }
    // After 40 frames, at 666 ms, the dog has covered 3.996 cells. It is still on its fourth move,
    // whose target cell it already counts as its own.
    EXPECT_EQ(dog->x(), 4);
}

// Unlike a held direction, which runs on within the same frame, a stopped move uses up the frame
// in which it ends. The waiting direction is taken up in the one after.
TEST_F(GlideTest, AStopCostsOneFrameBeforeTheNextMove) {
    build({"!     ", "      "});
    rig.world.controller.moveRight();
    rig.world.controller.stop();
    rig.frames(5);
    // The screen sends stop before a new direction; given while moving, it waits.
    rig.world.controller.stop();
    rig.world.controller.moveDown();
    EXPECT_TRUE(dog->waitingMove().has_value());
    rig.frames(6); // frame 11: stopped at the cell
    EXPECT_FALSE(dog->isInMotion());
    EXPECT_EQ(dog->y(), 0);
    rig.frame(); // frame 12: the waiting move starts
    EXPECT_TRUE(dog->isInMotion());
    EXPECT_EQ(dog->y(), 1);
    EXPECT_EQ(dog->state(), "down");
}

// A container of no size makes cells of 0 px, which leaves no distance to glide over. The move is
// refused as a whole: the dog does not change its cell either.
TEST_F(GlideTest, NoCellSizeMeansNoMove) {
    enginetest::FakeContainer none(0, 0);
    auto params = std::make_shared<mobile::WorldParams>();
    params->viewContainer = &none;
    params->width = 3;
    params->height = 1;
    rig.world.init(params);
    auto stuck = std::dynamic_pointer_cast<gorvix::Player>(rig.world.makeObject("!", 0, 0));
    rig.world.start();
    stuck->goRight();
    rig.frames(20);
    EXPECT_EQ(stuck->x(), 0);
    EXPECT_FALSE(stuck->isInMotion());
}

// An empty expected value stands for no direction at all, as for the zero vector.
struct DirectionCase {
    double dx, dy;
    std::optional<Point> expected;
};

class ClosestDirection : public testing::TestWithParam<DirectionCase> {};

// The local struct only opens up a protected static function. For (3, -3) right and up both score
// 3 and right wins; for (-2, 2) left and down both score 2 and left wins. In (1, 5) down scores 5
// against 1. Negative y points up.
TEST_P(ClosestDirection, PicksTheLargestDotProductEarlierOnTies) {
    struct Open : MovingObject {
        using MovingObject::getClosestDirection;
    };
    EXPECT_EQ(Open::getClosestDirection(GetParam().dx, GetParam().dy), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClosestDirection,
                         testing::Values(DirectionCase{3, -3, MyGameObject::DIR_RIGHT},
                                         DirectionCase{-2, 2, MyGameObject::DIR_LEFT},
                                         DirectionCase{0, 0, std::nullopt},
                                         DirectionCase{0, -1, MyGameObject::DIR_UP},
                                         DirectionCase{1, 5, MyGameObject::DIR_DOWN},
                                         DirectionCase{-0.1, -3, MyGameObject::DIR_UP}));

namespace {

// Pieces that log the entry protocol.
struct Log {
    std::vector<std::string> lines;
};

class Occupant : public MyGameObject {
public:
    Occupant(Log& log, bool killsMover) : m_log(log), m_kills(killsMover) { m_flags = O_ACTIVE; }
    // Logs first, then may destroy the mover while its startMove() is still going through the
    // cell's occupants.
    void enter(MyGameObject& mover) override {
        m_log.lines.push_back(id() + ".enter");
        if (m_kills)
            world()->destroyObject(mover);
    }

private:
    Log& m_log;
    bool m_kills;
};

// Logs the mover's side of an entry, and go() lets a test call startMove() directly and see
// whether it was accepted.
class Mover : public mobile::Creature {
public:
    explicit Mover(Log& log, double speed = mobile::StdParams::SPD_STD) : m_log(log) {
        m_speed = speed;
    }
    bool go(const Point& d) { return startMove(d); }

protected:
    void onEnter(MyGameObject& occupant) override {
        m_log.lines.push_back("onEnter " + occupant.id());
    }

private:
    Log& m_log;
};

struct EntryTest : testing::Test {
    EngineRig rig;
    Log log;
    // Does by hand what makeObject() is used for elsewhere: init() gives the piece its id and cell
    // in row 0, and registerObject() puts it on the grid. The order of calls decides who is the
    // newest in a cell.
    template <class T> std::shared_ptr<T> add(std::shared_ptr<T> piece, std::string id, int x) {
        piece->init(std::move(id), rig.world, x, 0, std::make_shared<FakeVisual>());
        rig.world.registerObject(piece);
        return piece;
    }
};

} // namespace

// The newer occupant was added last and comes first. The two calls alternate per occupant, the
// mover's onEnter() before the occupant's enter(). With nobody objecting, the mover's cell is 1 as
// soon as go() returns.
TEST_F(EntryTest, EachOccupantNewestFirstHearsTheMoverThenReacts) {
    rig.world.build({"   "});
    auto mover = add(std::make_shared<Mover>(log), "m", 0);
    add(std::make_shared<Occupant>(log, false), "older", 1);
    add(std::make_shared<Occupant>(log, false), "newer", 1);
    ASSERT_TRUE(mover->go(MyGameObject::DIR_RIGHT));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"onEnter newer", "newer.enter", "onEnter older",
                                                   "older.enter"}));
    EXPECT_EQ(mover->x(), 1);
}

// The newer occupant kills the mover in its enter(), so the older one hears nothing. The mover
// must be in neither cell afterwards: gone from the old one and not put into the new one.
TEST_F(EntryTest, AnEntryStopsWhenTheMoverDies) {
    rig.world.build({"   "});
    auto mover = add(std::make_shared<Mover>(log), "m", 0);
    add(std::make_shared<Occupant>(log, false), "older", 1);
    add(std::make_shared<Occupant>(log, true), "newer", 1);
    mover->go(MyGameObject::DIR_RIGHT);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"onEnter newer", "newer.enter"}));
    EXPECT_TRUE(mover->isDisposed());
    EXPECT_EQ(mover->x(), 0); // never moved
    EXPECT_FALSE(rig.world.grid()->getEl(1, 0)->contains(mover.get()));
    EXPECT_FALSE(rig.world.grid()->getEl(0, 0)->contains(mover.get()));
}

// The dog at (2, 1) blasts the 3 x 3 square around it, from (1, 0). The rock at (2, 2) blasts
// three cells of the row below, from (1, 3).
TEST(ExplosionRect, RowBelowForPiecesSquareForCreatures) {
    EngineRig rig;
    rig.world.build({"     ", "  !  ", "  o  ", "     "});
    auto dog = rig.world.first<gorvix::Player>();
    dog->explode();
    EXPECT_EQ(rig.world.explosions.back(), (Rect{1, 0, 3, 3}));
    auto rock = rig.world.first<gorvix::ForcedObject>();
    rock->explode();
    EXPECT_EQ(rig.world.explosions.back(), (Rect{1, 3, 3, 1}));
    EXPECT_TRUE(rock->isDisposed());
    rock->explode(); // a disposed piece does nothing
    EXPECT_EQ(rig.world.explosions.size(), 2u);
}

struct SpeedCase {
    double speed;
    // Counted from the start of the move, with the first frame as 1.
    int stopFrame; // the first frame later than 1000 / speed ms
};

class CellTime : public testing::TestWithParam<SpeedCase> {};

// The mover makes a single move with nothing to follow, so the frame in which it stops gives the
// time for one cell.
TEST_P(CellTime, OneCellTakesThousandOverSpeedMilliseconds) {
    EngineRig rig;
    Log log;
    rig.world.build({"  "});
    auto mover = std::make_shared<Mover>(log, GetParam().speed);
    mover->init("m", rig.world, 0, 0, std::make_shared<FakeVisual>());
    rig.world.registerObject(mover);
    rig.world.start();
    ASSERT_TRUE(mover->go(MyGameObject::DIR_RIGHT));
    EXPECT_EQ(rig.framesUntil([&] { return !mover->isInMotion(); }), GetParam().stopFrame);
}

// Frames fall at 16, 33, 50 ... ms: 166.7 ms ends at frame 11 (183 ms), 277.8 ms at frame 17
// (283 ms), 333.3 ms at frame 21 (frame 20 reads 333 ms, not later).
INSTANTIATE_TEST_SUITE_P(Speeds, CellTime,
                         testing::Values(SpeedCase{6, 11}, SpeedCase{3.6, 17}, SpeedCase{3, 21}));
