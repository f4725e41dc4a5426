#include "support/WorldTestBed.h"

#include "games/gorvix/model/Bomb.h"
#include "games/gorvix/model/ForcedObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <sstream>

using worldtest::WorldTestBed;

namespace {

/// How frame times fall: exactly every 1000/60 ms, or on whole milliseconds as a loop on a
/// millisecond clock sees them (16, 33, 50, 66 ...), which makes neighbouring frames unequal.
enum class Timing { Exact, WholeMs };

struct Phase {
    Timing timing;
    /// The start frame: the clock starts that many twelfths of a frame late, and the dog sets
    /// off after that many frames.
    int index;
};

std::ostream& operator<<(std::ostream& os, const Phase& p) {
    return os << (p.timing == Timing::Exact ? "exact" : "wholeMs") << p.index;
}

class PiecesInLine : public testing::TestWithParam<Phase> {
protected:
    WorldTestBed bed;
    int m_frame = 0;

    double offset() const { return GetParam().index * platform::Scheduler::FRAME_MS / 12; }
    double at(double t) const { return GetParam().timing == Timing::WholeMs ? std::floor(t) : t; }

    void play(std::vector<std::string> rows) {
        bed.clock.set(at(offset()));
        bed.build(std::move(rows));
        bed.world.start();
    }
    void frame() {
        ++m_frame;
        bed.clock.set(at(offset() + m_frame * platform::Scheduler::FRAME_MS));
        bed.scheduler.runDue();
        bed.scheduler.frame();
    }
    template <class F> void framesWhile(F&& go, int limit = 400) {
        for (int i = 0; i < limit && go(); ++i)
            frame();
    }
};

/// The frames in which a piece came to rest, and the rows where it did.
struct Landings {
    std::vector<int> frames;
    std::vector<double> rows;
    bool moving = false;

    void look(const gorvix::ForcedObject& piece, int frame) {
        if (piece.isDisposed())
            return;
        if (moving && !piece.isInMotion()) {
            frames.push_back(frame);
            rows.push_back(piece.y());
        }
        moving = piece.isInMotion();
    }
};

/// A boulder over `lower` over a door with no lever, which opens as the play starts and lets the
/// pair fall four cells down a shaft; the dog is walled in out of the way.
std::vector<std::string> pairOverAShaft(char lower) {
    std::string middle = "####_#";
    middle[4] = lower;
    return {"######", "#!##o#", middle, "####d#", "#### #", "#### #", "#### #", "######"};
}

std::vector<Phase> everyPhase() {
    std::vector<Phase> phases;
    for (Timing timing : {Timing::Exact, Timing::WholeMs})
        for (int i = 0; i < 12; ++i)
            phases.push_back({timing, i});
    return phases;
}

} // namespace

TEST_P(PiecesInLine, ADogRunningDownAheadOfABoulderReachesTheExit) {
    play({"#####", "##o##", "##!##", "## ##", "## ##", "## ##", "## ##", "##v##", "#####"});
    for (int i = 0; i < GetParam().index; ++i)
        frame();
    auto dog = bed.dog();
    bed.world.playerController().moveDown();
    framesWhile([&] { return bed.world.gameState() == "playing"; });
    EXPECT_EQ(bed.world.gameState(), "success");
    EXPECT_FALSE(dog->isDisposed());
    EXPECT_EQ(dog->y(), 7);
}

TEST_P(PiecesInLine, ABombCarriedDownUnderABoulderGoesOffWhereItLands) {
    play(pairOverAShaft('s'));
    auto bomb = bed.at<gorvix::Bomb>(4, 2);
    ASSERT_TRUE(bomb && bed.at<gorvix::ForcedObject>(4, 1) != bomb);
    framesWhile([&] { return !bomb->isDisposed(); });
    ASSERT_TRUE(bomb->isDisposed());
    // A disposed piece keeps its last cell: the bomb went off on the floor, not in the air.
    EXPECT_EQ(bomb->y(), 6);
}

TEST_P(PiecesInLine, TwoStackedBouldersFallOneBehindTheOtherAndLandOnConsecutiveFrames) {
    play(pairOverAShaft('o'));
    auto upper = bed.at<gorvix::ForcedObject>(4, 1);
    auto lower = bed.at<gorvix::ForcedObject>(4, 2);
    ASSERT_TRUE(upper && lower && upper != lower);
    Landings up, low;
    framesWhile([&] {
        up.look(*upper, m_frame);
        low.look(*lower, m_frame);
        return up.frames.empty() || low.frames.empty() || m_frame < up.frames.back() + 5;
    });
    ASSERT_EQ(low.frames.size(), 1u);
    EXPECT_EQ(low.rows[0], 6);
    // One fall without a stop in the air, ending on the lower boulder a frame after it landed.
    ASSERT_EQ(up.frames.size(), 1u);
    EXPECT_EQ(up.rows[0], 5);
    EXPECT_EQ(up.frames[0], low.frames[0] + 1);
}

INSTANTIATE_TEST_SUITE_P(StartFrames, PiecesInLine, testing::ValuesIn(everyPhase()),
                         [](const testing::TestParamInfo<Phase>& info) {
                             std::ostringstream name;
                             name << info.param;
                             return name.str();
                         });
