#pragma once

#include <cstdint>
#include <string>

namespace gorvix::replay {

struct Options {
    std::string levelFile;
    /// The script as text ("R L2 U D3 W30"), or the file that holds it.
    std::string moves;
    std::string movesFile;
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
    /// Set when the picture asked for could not be written (the play's outcome stands).
    std::string snapError;
    std::string toJson() const;
};

/// Plays a level file headless as the game would, on a manual clock advanced 1000/60 ms per
/// frame. Returns false (with `error` set) when the file cannot be read or parsed or a token is
/// unknown.
bool run(const Options& options, Result& result, std::string& error);

} // namespace gorvix::replay
