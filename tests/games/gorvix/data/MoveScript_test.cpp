// The move scripts of the reference solutions and the replay tool: what reads, what is refused,
// and how a script is played.
#include "games/gorvix/data/MoveScript.h"

#include "support/StorageTestDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using gorvix::MoveScript;

namespace {

// Writes the count even where the script left it out, so R reads back as R1 and the expected texts
// show the default.
std::string describe(const MoveScript& script) {
    std::string out;
    for (const MoveScript::Step& s : script.steps())
        out += std::string(out.empty() ? "" : " ") + s.move + std::to_string(s.count);
    return out;
}

} // namespace

// Waits are counted apart from cells: R L2 U D3 W30 moves 1 + 2 + 1 + 3 = 7 cells and waits 30
// frames. An empty script is valid and has no steps. The largest count used here, 999999, has six
// digits.
TEST(MoveScript, ReadsTokensAcrossAnyBlanks) {
    struct Case {
        const char* text;
        const char* steps;
        std::int64_t cells;
        std::int64_t waits;
    };
    const Case cases[] = {
        {"", "", 0, 0},
        {"R", "R1", 1, 0},
        {"R L2 U D3 W30", "R1 L2 U1 D3 W30", 7, 30},
        {"\tR12\r\n\nW1  D999999\n", "R12 W1 D999999", 1000011, 1},
    };
    for (const Case& c : cases) {
        std::string error;
        auto script = MoveScript::parse(c.text, error);
        ASSERT_TRUE(script) << c.text << ": " << error;
        EXPECT_EQ(describe(*script), c.steps) << c.text;
        EXPECT_EQ(script->cells(), c.cells) << c.text;
        EXPECT_EQ(script->waitFrames(), c.waits) << c.text;
    }
}

// A count may not be zero, start with a zero, carry a sign or have seven digits, and a wait must
// have one. Letters are upper case, and tokens need a blank between them. Where good tokens
// surround the bad one, the error names the bad one: "Wx" and not the D after it.
TEST(MoveScript, RefusesMalformedTokensNamingTheFirst) {
    struct Case {
        const char* text;
        const char* named;
    };
    const Case cases[] = {
        {"R X2", "\"X2\""},    {"r", "\"r\""},           {"W", "\"W\""},
        {"R0", "\"R0\""},      {"D03", "\"D03\""},       {"L1000000", "\"L1000000\""},
        {"U2x W3", "\"U2x\""}, {"R -1", "\"-1\""},       {"RL", "\"RL\""},
        {"W+5", "\"W+5\""},    {"R3 D2 Wx D", "\"Wx\""},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(MoveScript::parse(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.named), std::string::npos) << c.text << ": " << error;
    }
}

TEST(MoveScript, LoadsAFileAndReportsOneThatCannotBeRead) {
    testsupport::StorageTestDir dir;
    std::filesystem::path file = dir.path() / "level.moves";
    // The temporary stream is destroyed at the end of this statement, which closes the file before
    // it is loaded.
    std::ofstream(file) << "R2 W5\n";
    std::string error;
    auto script = MoveScript::load(file, error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(describe(*script), "R2 W5");

    // A missing file is reported through the return value and the error text, which must contain
    // the path.
    EXPECT_FALSE(MoveScript::load(dir.path() / "missing.moves", error));
    EXPECT_NE(error.find("missing.moves"), std::string::npos) << error;
}

namespace {

/// Hands that write down what they are asked to do; the dog stands still after `glide` frames
/// of each move, and the play ends after `budget` frames.
struct RecordingHands {
    std::vector<std::string> log;
    int glide = 0;
    int budget = 1000;
    int frames = 0;
    int moving = 0;

    MoveScript::Hands hands() {
        // The returned functions point back to this object, so it has to outlive the play.
        MoveScript::Hands h;
        h.press = [this](char c) {
            log.push_back(std::string("press ") + c);
            // Each press starts the glide afresh. The held frame already counts towards it, since
            // frame() lowers the number whether or not the key is down.
            moving = glide;
        };
        h.release = [this](char c) { log.push_back(std::string("release ") + c); };
        h.frame = [this] {
            log.push_back("frame");
            ++frames;
            if (moving > 0)
                --moving;
        };
        h.dogStill = [this] { return moving == 0; };
        // The play counts as over once the budget is used up; the script itself has no say in it.
        h.playing = [this] { return frames < budget; };
        return h;
    }
};

std::string joined(const std::vector<std::string>& log) {
    std::string out;
    for (const auto& line : log)
        out += (out.empty() ? "" : ", ") + line;
    return out;
}

} // namespace

TEST(MoveScript, EachCellIsOneHeldFrameThenFramesUntilTheDogStands) {
    std::string error;
    auto script = MoveScript::parse("R2 W2 D", error);
    ASSERT_TRUE(script) << error;
    RecordingHands rec;
    // With a glide of 3, the held frame leaves 2, so two more frames follow the release before the
    // next press. W2 adds two plain frames without a key, and D without a count is one cell.
    rec.glide = 3;
    script->play(rec.hands());
    EXPECT_EQ(joined(rec.log), "press R, frame, release R, frame, frame, "
                               "press R, frame, release R, frame, frame, "
                               "frame, frame, "
                               "press D, frame, release D, frame, frame");
}

TEST(MoveScript, StopsWhenThePlayEndsAndGivesUpOnADogThatNeverStands) {
    std::string error;
    auto script = MoveScript::parse("W3 R5", error);
    ASSERT_TRUE(script) << error;

    RecordingHands ended;
    // The budget ends inside W3: the third wait is not played and R5 is never pressed.
    ended.budget = 2;
    script->play(ended.hands());
    EXPECT_EQ(joined(ended.log), "frame, frame");

    RecordingHands stuck;
    // Longer than the play can last, so the dog is never seen standing and the still limit has to
    // end each move.
    stuck.glide = 1'000'000;
    auto one = MoveScript::parse("L1 U1", error);
    ASSERT_TRUE(one) << error;
    one->play(stuck.hands());
    // The held frame and then the still limit, for each of the two moves.
    EXPECT_EQ(stuck.frames, 2 * (1 + MoveScript::STILL_LIMIT));
}
