// gorvix-replay: plays a level file headless with a scripted series of moves and prints the
// outcome as one JSON line. For tests and for level design.
#include "replay/Replay.h"

#include "games/gorvix/data/MoveScript.h"

#include "platform/core/Log.h"

#include <cstdlib>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace {

// The problem, if there is one, goes out ahead of the help. The returned 2 is also the status for
// a level or move file that cannot be used.
int usage(const std::string& problem) {
    if (!problem.empty())
        std::cerr << "gorvix-replay: " << problem << "\n";
    std::cerr << "usage: gorvix-replay LEVEL_FILE [--moves \"TOKENS\" | --moves-file FILE]"
                 " [--seed N] [--max-frames N] [--snap FILE.png]\n"
                 "       gorvix-replay --count-moves FILE\n"
                 "  TOKENS: R L U D (with an optional count: R3) move the dog one cell each and\n"
                 "          wait until it stands; Wn waits n frames. After the last token the\n"
                 "          play runs on until it ends or N frames have passed in all\n"
                 "          (default 600). Frames are 1000/60 ms; the seed defaults to 1.\n"
                 "  --count-moves checks a move file and prints its cells and wait frames.\n";
    return 2;
}

/// The level tools read solution files through here, so that they follow the one reader.
int countMoves(const std::string& file) {
    std::string error;
    std::optional<gorvix::MoveScript> script = gorvix::MoveScript::load(file, error);
    // Nothing reaches the standard output on failure, so a tool reading it gets either one
    // complete JSON line or nothing.
    if (!script) {
        std::cerr << "gorvix-replay: " << error << "\n";
        return 2;
    }
    nlohmann::ordered_json j;
    j["cells"] = script->cells();
    j["waitFrames"] = script->waitFrames();
    std::cout << j.dump() << "\n";
    return 0;
}

// Accepts text only if all of it is a number of at least min. For "12x" stoll stops after 2 of 3
// characters, so the sizes differ and the result is false; empty text and values too large for
// long long make it throw, which also ends as false. out may already have been written when the
// result is false, so use it only after true.
bool readNumber(const std::string& text, long long min, long long& out) {
    try {
        size_t used = 0;
        out = std::stoll(text, &used);
        return used == text.size() && out >= min;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

int main(int argc, char** argv) {
    gorvix::replay::Options options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // An option that needs a value but comes last matches none of the branches below and is
        // reported as an unexpected argument.
        bool hasValue = i + 1 < argc;
        long long n = 0;
        if (arg == "--moves" && hasValue) {
            options.moves = argv[++i];
        } else if (arg == "--moves-file" && hasValue) {
            options.movesFile = argv[++i];
        } else if (arg == "--count-moves" && hasValue) {
            // Returns at once: arguments after the file name are not examined, and no level file
            // is needed.
            return countMoves(argv[++i]);
        } else if (arg == "--seed" && hasValue) {
            // The minimum of 0 refuses negative seeds, which the cast to unsigned would otherwise
            // turn into very large ones.
            if (!readNumber(argv[++i], 0, n))
                return usage("--seed wants a whole number");
            options.seed = static_cast<std::uint64_t>(n);
        } else if (arg == "--max-frames" && hasValue) {
            // The upper limit keeps the value well within an int for the cast below. 0 is allowed
            // and plays no frame at all.
            if (!readNumber(argv[++i], 0, n) || n > 100'000'000)
                return usage("--max-frames wants a whole number");
            options.maxFrames = static_cast<int>(n);
        } else if (arg == "--snap" && hasValue) {
            options.snapFile = argv[++i];
        } else if (arg.rfind("--", 0) == 0 || !options.levelFile.empty()) {
            // rfind with position 0 tests for a prefix, so this catches unknown options as well as
            // a second level file.
            return usage("unexpected argument \"" + arg + "\"");
        } else {
            options.levelFile = arg;
        }
    }
    if (options.levelFile.empty())
        return usage("no level file given");

    // Reading the level reports its own failure; the log is let through only for the play.
    platform::Log::setSink([](platform::Log::Level, const std::string&) {});
    // run() replaces the silent log sink with its own once the level has been read.
    gorvix::replay::Result result;
    std::string error;
    try {
        if (!gorvix::replay::run(options, result, error)) {
            std::cerr << "gorvix-replay: " << error << "\n";
            return 2;
        }
    } catch (const std::exception& e) {
        std::cerr << "gorvix-replay: " << e.what() << "\n";
        return 2;
    }
    std::cout << result.toJson() << "\n";
    // The outcome has already been printed, so a picture that could not be written changes only
    // the exit status, to 1.
    if (!result.snapError.empty()) {
        std::cerr << "gorvix-replay: " << result.snapError << "\n";
        return 1;
    }
    return 0;
}
