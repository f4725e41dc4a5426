#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gorvix {

/// A scripted series of the dog's moves, as the reference solutions and the replay tool write
/// them: blank-separated tokens, `R` `L` `U` `D` with an optional count of cells (`R3`), and
/// `Wn` for n display frames with no direction held. Counts are 1 to 999999, without leading
/// zeros. Playing a script is the same everywhere (the replay tool, the scenario tests), so a
/// solution that wins in one wins in the others.
class MoveScript {
public:
    struct Step {
        char move = 'W'; ///< 'R', 'L', 'U', 'D', or 'W' for frames without input
        int count = 1;
    };

    /// What a script is played with. A direction is held for one frame and let go, then frames
    /// run until the dog stands still (at most STILL_LIMIT of them), as a player lifting a
    /// finger would.
    struct Hands {
        std::function<void(char)> press;
        std::function<void(char)> release;
        std::function<void()> frame;
        std::function<bool()> dogStill;
        /// False once the play has ended or the caller's frame budget is spent.
        std::function<bool()> playing;
    };

    static constexpr int STILL_LIMIT = 120;

    /// Nullopt, with `error` naming the first bad token, for anything but well-formed tokens.
    static std::optional<MoveScript> parse(std::string_view text, std::string& error);
    /// parse() over a file's text; an unreadable file is an error too.
    static std::optional<MoveScript> load(const std::filesystem::path& file, std::string& error);

    const std::vector<Step>& steps() const { return m_steps; }
    /// Cells the dog is sent, and frames waited.
    std::int64_t cells() const;
    std::int64_t waitFrames() const;

    void play(const Hands& hands) const;

private:
    std::vector<Step> m_steps;
};

} // namespace gorvix
