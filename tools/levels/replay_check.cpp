// Replays every reference solution on the real maze pieces and reports whether the dog gets out,
// and how many seconds it takes, against the level's three-star limit.
//
// Until the game world and the replay tool exist this runs on the engine's recording test world
// (tests/support/EngineFakeWorld), whose own character table is smaller than the game's: walls,
// sand, crystals, boulders, wanderers and exits of every look are mapped onto its characters.
// Animation lengths are not fixed yet, so each level is played with the shortest, a middle and
// the longest lengths the asset plan allows, and wanderers with several seeds.
//
// Usage: replay_check LEVEL_DIR SOLUTION_DIR [FIRST [LAST]]
// Exit status 1 if any level is not won or not within three stars.

#include "support/EngineFakeWorld.h"

#include "games/gorvix/model/Player.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Anims = std::map<std::string, enginetest::FakeVisual::Anim>;

constexpr double FRAME_MS = 1000.0 / 60.0;
// A blocked move that never starts, or a level that never ends, is given up after this long.
constexpr int TOKEN_LIMIT_FRAMES = 60 * 20;
constexpr int FINISH_FRAMES = 120;

Anims animsWith(int turn, int opening, int exitOpen, int splash, int explode) {
    Anims a = enginetest::FakeVisual::defaultAnims();
    a["turnON"] = {turn, false};
    a["turnOFF"] = {turn, false};
    a["opening"] = {opening, false};
    a["exit"] = {exitOpen, false};
    a["splash"] = {splash, false};
    a["explode"] = {explode, false};
    a["die"] = {explode, false};
    return a;
}

char fakeCharacter(char c) {
    // Every look of a piece, and the test world's character for it.
    static const std::vector<std::pair<std::string, char>> looks = {
        {"#$@", '#'}, {"%^&", '%'}, {".,/90", '.'}, {"12345678QWRTYUIO", '1'},
        {"oc", 'o'},  {"SD", 'S'},  {"vuw", 'v'},
    };
    for (const auto& [chars, fake] : looks)
        if (chars.find(c) != std::string::npos)
            return fake;
    return c; // ! K s i l d and the blank are the same in both tables
}

struct Level {
    int time3M = -1;
    std::vector<std::string> rows;
};

bool readLevel(const std::string& path, Level& level) {
    std::ifstream in(path);
    if (!in)
        return false;
    std::string header, line;
    std::getline(in, header);
    auto key = header.find("\"time3M\":");
    if (key != std::string::npos)
        level.time3M = std::stoi(header.substr(key + 9));
    while (std::getline(in, line)) {
        std::string row;
        for (char c : line)
            if (c != '\r')
                row += fakeCharacter(c);
        level.rows.push_back(row);
    }
    return !level.rows.empty();
}

struct Token {
    char what;
    int count;
};

bool readSolution(const std::string& path, std::vector<Token>& tokens) {
    std::ifstream in(path);
    if (!in)
        return false;
    std::string word;
    while (in >> word) {
        char what = word[0];
        int count = word.size() > 1 ? std::stoi(word.substr(1)) : 1;
        if (std::string("RLUDW").find(what) == std::string::npos || count < 1)
            return false;
        tokens.push_back({what, count});
    }
    return !tokens.empty();
}

struct Outcome {
    bool won = false;
    int frames = 0;
    std::string note;
};

Outcome play(const Level& level, const std::vector<Token>& tokens, const Anims& anims,
             std::uint64_t seed) {
    platform::ManualClock clock;
    platform::Scheduler scheduler{clock};
    platform::SeededRandom random{seed};
    enginetest::FakeGameWorld world{clock, scheduler.ticker(), random};
    world.setAnims(anims);
    world.build(level.rows);
    world.start();
    auto& pad = world.controller;
    auto dog = pad.player();
    Outcome out;
    auto frame = [&] {
        platform::stepFrame(scheduler, clock);
        ++out.frames;
    };
    auto over = [&] { return world.exits > 0 || !dog || dog->isDisposed(); };
    for (const Token& t : tokens) {
        if (over())
            break;
        if (t.what == 'W') {
            for (int i = 0; i < t.count && !over(); ++i)
                frame();
            continue;
        }
        // A direction is held until the dog has begun that many cells, then let go; the next
        // token starts once the dog stands at its cell, as a player lifting a finger would.
        pad.stop();
        double px = dog->x(), py = dog->y();
        int moved = 0, waited = 0;
        switch (t.what) {
        case 'R':
            pad.moveRight();
            break;
        case 'L':
            pad.moveLeft();
            break;
        case 'U':
            pad.moveUp();
            break;
        default:
            pad.moveDown();
            break;
        }
        while (!over()) {
            if (dog->x() != px || dog->y() != py) {
                ++moved;
                px = dog->x();
                py = dog->y();
            }
            if (moved >= t.count)
                break;
            if (++waited > TOKEN_LIMIT_FRAMES) {
                std::ostringstream note;
                note << "stuck on " << t.what << t.count << " at " << dog->x() << "," << dog->y();
                out.note = note.str();
                return out;
            }
            frame();
        }
        pad.stop();
        while (!over() && dog->isInMotion())
            frame();
    }
    for (int i = 0; i < FINISH_FRAMES && !over(); ++i)
        frame();
    out.won = world.exits > 0;
    if (!out.won && out.note.empty())
        out.note = dog && dog->isDisposed() ? "the dog died" : "the dog never got out";
    return out;
}

std::string levelName(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "level_%02d", n);
    return buf;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s LEVEL_DIR SOLUTION_DIR [FIRST [LAST]]\n", argv[0]);
        return 2;
    }
    const std::string levelDir = argv[1], solutionDir = argv[2];
    const int first = argc > 3 ? std::atoi(argv[3]) : 1;
    const int last = argc > 4 ? std::atoi(argv[4]) : 100;
    const std::vector<Anims> lengths = {animsWith(12, 20, 30, 12, 24),
                                        animsWith(16, 24, 30, 16, 26),
                                        animsWith(20, 30, 30, 20, 30)};
    const std::vector<std::uint64_t> seeds = {1, 2, 3, 4, 5};
    int failures = 0;
    for (int n = first; n <= last; ++n) {
        const std::string name = levelName(n);
        Level level;
        std::vector<Token> tokens;
        if (!readLevel(levelDir + "/" + name + ".txt", level) ||
            !readSolution(solutionDir + "/" + name + ".moves", tokens)) {
            std::printf("%s unreadable\n", name.c_str());
            ++failures;
            continue;
        }
        int worstFrames = 0;
        std::string failure;
        for (size_t a = 0; a < lengths.size() && failure.empty(); ++a)
            for (std::uint64_t seed : seeds) {
                Outcome o = play(level, tokens, lengths[a], seed);
                worstFrames = std::max(worstFrames, o.frames);
                if (!o.won) {
                    failure = o.note;
                    break;
                }
            }
        const int seconds = static_cast<int>(std::floor(worstFrames * FRAME_MS / 1000.0));
        const bool threeStars = failure.empty() && seconds <= level.time3M;
        std::printf("%s %s %d s (3 stars up to %d s)%s%s\n", name.c_str(),
                    failure.empty() ? "success" : "FAILED", seconds, level.time3M,
                    failure.empty() ? "" : ": ", failure.c_str());
        failures += !threeStars;
    }
    std::printf("%d of %d levels failed\n", failures, last - first + 1);
    return failures ? 1 : 0;
}
