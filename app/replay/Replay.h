#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gorvix::replay {

/// One step of a replay script.
struct Token {
    char move = 'W'; ///< 'R', 'L', 'U', 'D', or 'W' for frames without input
    int count = 1;
};

/// Parses "R L2 U D3 W30"; nullopt (with `error` set) for anything else.
std::optional<std::vector<Token>> parseTokens(const std::string& text, std::string& error);

struct Options {
    std::string levelFile;
    std::string moves;
    std::uint64_t seed = 1;
    int maxFrames = 600;
    std::string snapFile;
};

struct Result {
    std::string state;
    std::int32_t timeLeft = 0;
    std::int32_t timeUsed = 0;
    unsigned score = 0;
    unsigned stars = 0;
    int frames = 0;
    std::string toJson() const;
};

/// Plays a level file headless as the game would, on a manual clock advanced 1000/60 ms per
/// frame. Returns false (with `error` set) when the file cannot be read or parsed or the picture
/// cannot be written.
bool run(const Options& options, Result& result, std::string& error);

} // namespace gorvix::replay
