/*
 * Turns blank-separated move text into a list of steps and plays that list through the caller's
 * callbacks. Text from a file goes through the same parser as text in memory, and a step is kept
 * only once its token has passed the checks. The counting and playing code can therefore rely on a
 * known letter and a count of at least 1.
 */
#include "games/gorvix/data/MoveScript.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace gorvix {

namespace {

// Caps a count at 999999, so the sum built digit by digit fits an int.
constexpr std::size_t MAX_DIGITS = 6;

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

/// The step a token stands for; nullopt when it is not one.
std::optional<MoveScript::Step> readToken(std::string_view word) {
    MoveScript::Step step;
    // Needs a non-empty word, which parse() ensures by skipping blanks first.
    step.move = word[0];
    if (std::string_view("RLUDW").find(step.move) == std::string_view::npos)
        return std::nullopt;
    std::string_view digits = word.substr(1);
    if (digits.empty())
        // A wait always says how long.
        return step.move == 'W' ? std::nullopt : std::optional(step);
    if (digits.size() > MAX_DIGITS || digits[0] == '0' ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    // Clears the default count of 1 before adding digits: "R12" goes 0, 1, 12.
    step.count = 0;
    for (char c : digits)
        step.count = step.count * 10 + (c - '0');
    return step;
}

} // namespace

std::optional<MoveScript> MoveScript::parse(std::string_view text, std::string& error) {
    MoveScript script;
    std::size_t i = 0;
    while (i < text.size()) {
        if (isSpace(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && !isSpace(text[end]))
            ++end;
        std::string_view word = text.substr(i, end - i);
        std::optional<Step> step = readToken(word);
        // One bad token discards the whole script, including the steps already read.
        if (!step) {
            error = "unknown move token \"" + std::string(word) +
                    "\" (R, L, U or D with an optional count, or W with a count)";
            return std::nullopt;
        }
        script.m_steps.push_back(*step);
        i = end;
    }
    return script;
}

std::optional<MoveScript> MoveScript::load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "move file \"" + file.string() + "\" could not be read";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), error);
}

std::int64_t MoveScript::cells() const {
    std::int64_t total = 0;
    for (const Step& s : m_steps)
        if (s.move != 'W')
            total += s.count;
    return total;
}

std::int64_t MoveScript::waitFrames() const {
    std::int64_t total = 0;
    for (const Step& s : m_steps)
        if (s.move == 'W')
            total += s.count;
    return total;
}

void MoveScript::play(const Hands& hands) const {
    for (const Step& s : m_steps) {
        // "R3" is three separate presses, each waiting for the dog to settle; once playing() turns
        // false, the remaining steps press nothing and run no frames.
        for (int i = 0; i < s.count && hands.playing(); ++i) {
            if (s.move == 'W') {
                hands.frame();
                continue;
            }
            hands.press(s.move);
            hands.frame();
            // Sent even when the frame just run ended the play, so no direction stays held.
            hands.release(s.move);
            for (int f = 0; f < STILL_LIMIT && !hands.dogStill() && hands.playing(); ++f)
                hands.frame();
        }
    }
}

} // namespace gorvix
