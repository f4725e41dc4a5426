/*
 * Plays one level without a window and reports how it ended. The moves are parsed first, then the
 * level file is read through the scheduler, and only then is a world built on a seeded random
 * source, a fake audio backend and a manual clock. A set of callbacks joins the move script to the
 * world's player controller, and a single frame function advances both time and the frame count.
 * That count is shared by the script and the run-on after it, so one budget bounds the whole play.
 * The results are read, and the picture drawn, before the world is shut down.
 */
#include "replay/Replay.h"

#include "GorvixIdentity.h"

#include "games/gorvix/data/Level.h"
#include "games/gorvix/data/LevelDataLoader.h"
#include "games/gorvix/data/MoveScript.h"
#include "games/gorvix/model/MyWorld.h"
#include "games/gorvix/model/MyWorldParams.h"
#include "games/gorvix/model/Player.h"
#include "mobile/gameEngines/sound/SoundPlayer.h"
#include "mobile/gameEngines/tileLabyrinth/view/DisplayViewContainer.h"
#include "platform/core/JsonInput.h"

#include "platform/audio/FakeAudioBackend.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"
#include "platform/storage/PackagedFiles.h"
#include "platform/storage/StoreRegistry.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace gorvix::replay {

namespace {

// The arena of the game window at its reference size.
constexpr double ARENA_WIDTH = 960;
constexpr double ARENA_HEIGHT = 576;

/// The background and ambience the chapter declaration gives the level of that file, matched by
/// its path from the assets folder (levels/level_07.txt); nothing for other files.
void groupLookOf(const std::filesystem::path& assets, const std::filesystem::path& levelFile,
                 MyWorldParams& params) {
    std::ifstream in(assets / "data" / "chapters.json");
    nlohmann::json declaration = platform::JsonInput::parse(in);
    // Indexing a mutable JSON object by a missing key inserts null, so a declaration without
    // "chapters" fails the array test here and leaves the params as they were.
    if (!declaration.is_object() || !declaration["chapters"].is_array())
        return;
    const std::string file = levelFile.lexically_normal().generic_string();
    for (const auto& chapter : declaration["chapters"])
        for (const auto& group : chapter.value("groups", nlohmann::json::array()))
            for (const auto& level : group.value("levels", nlohmann::json::array())) {
                // Matches whole path parts from the end. For "assets/levels/level_07.txt" (26
                // characters) and the source "levels/level_07.txt" (19), the tails agree and the
                // character at 26 - 19 - 1 = 6 is '/', so it matches; "mylevels/level_07.txt" has
                // 'y' in that place and does not. An empty source would match every file, hence
                // the first test.
                std::string source = level.value("source", "");
                bool same =
                    !source.empty() && file.size() >= source.size() &&
                    file.compare(file.size() - source.size(), source.size(), source) == 0 &&
                    (file.size() == source.size() || file[file.size() - source.size() - 1] == '/');
                if (same) {
                    params.background = group.value("background", "");
                    params.music = group.value("sound", "");
                    return;
                }
            }
}

} // namespace

// The ordered JSON type keeps the keys in the order they are set here, and dump() without an
// indent gives a single line. snapError is left out; the caller reads it from the field.
std::string Result::toJson() const {
    nlohmann::ordered_json j;
    j["state"] = state;
    j["timeLeft"] = timeLeft;
    j["timeUsed"] = timeUsed;
    j["score"] = score;
    j["stars"] = stars;
    j["frames"] = frames;
    return j.dump();
}

bool run(const Options& options, Result& result, std::string& error) {
    // A moves file takes precedence: when one is named, the text in options.moves is not looked
    // at.
    std::optional<MoveScript> script = options.movesFile.empty()
                                           ? MoveScript::parse(options.moves, error)
                                           : MoveScript::load(options.movesFile, error);
    if (!script)
        return false;

    // The scheduler holds to this clock, which moves only in stepFrame below, so the outcome does
    // not depend on how fast the machine runs.
    platform::ManualClock clock;
    platform::Scheduler scheduler(clock);

    // The level file: its header through the level, its rows through the reader, as in play.
    std::filesystem::path file(options.levelFile);
    // The reader is rooted at the level's own folder and the level is named by the bare file name.
    // A path without a folder, such as "level_07.txt", is read from the current one.
    platform::PackagedFiles files(file.has_parent_path() ? file.parent_path() : ".", scheduler);
    platform::StoreRegistry stores("", ":memory:");
    Level level(stores.open("replay"), file.filename().string());
    LevelDataLoader loader(files);
    bool complete = false;
    loader.addEventListener(platform::Event::COMPLETE, [&](platform::Event&) { complete = true; });
    loader.addEventListener(LevelDataLoader::IO_ERROR, [&](platform::Event& e) {
        error = static_cast<const platform::FileEvent&>(e).message();
    });
    loader.load(level);
    // The load reports back through the scheduler, so it is given up to ten turns to finish. The
    // loop ends early on completion or on an error, which means that error must still be empty
    // when it begins.
    for (int turn = 0; turn < 10 && !complete && error.empty(); ++turn)
        scheduler.runDue();
    if (!complete) {
        if (error.empty())
            error = "level file \"" + options.levelFile + "\" could not be read";
        return false;
    }
    if (loader.height() == 0 || loader.width() == 0) {
        error = "level file \"" + options.levelFile + "\" has no grid rows";
        return false;
    }

    // Warnings of the play (a missing picture) go to the error stream; the result line stays
    // alone on the standard output.
    platform::Log::setSink([](platform::Log::Level level, const std::string& message) {
        if (level >= platform::Log::Level::Warning)
            std::cerr << "gorvix-replay: " << message << "\n";
    });

    platform::SeededRandom random(options.seed);
    platform::EventDispatcher shared;
    platform::FakeAudioBackend audio(scheduler);
    mobile::SoundPlayer sound(audio, shared);

    platform::Sprite arena;
    mobile::DisplayViewContainer container(arena, ARENA_WIDTH, ARENA_HEIGHT);
    auto params = std::make_shared<MyWorldParams>();
    // The params hold a plain pointer, so container and arena must outlive the world; being
    // declared before it, they are destroyed after it.
    params->viewContainer = &container;
    params->width = loader.width();
    params->height = loader.height();
    params->level = loader.data();
    params->time = static_cast<std::int32_t>(level.maxTime());

    const std::filesystem::path assets = platform::Paths::fromEnvironment(GorvixIdentity::get()).assets;
    groupLookOf(assets, file, *params);
    MyWorld world(scheduler, random, assets);
    world.setSoundPlayer(sound);
    world.init(params);
    world.buildLevel();
    world.start();

    int frames = 0;
    auto playing = [&] { return world.gameState() == "playing"; };
    auto frame = [&] {
        platform::stepFrame(scheduler, clock);
        ++frames;
    };
    // When the budget runs out first, the state in the result is still "playing".
    auto budgetLeft = [&] { return frames < options.maxFrames; };

    PlayerController& pad = world.playerController();
    MoveScript::Hands hands;
    // The previous direction is stopped before the new one is set. Whatever is not R, L or U moves
    // down.
    hands.press = [&](char move) {
        pad.stop();
        switch (move) {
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
    };
    hands.release = [&](char) { pad.stop(); };
    hands.frame = frame;
    // The player is fetched anew on each call. A missing or disposed dog counts as still, so a
    // script waiting for it to stand is not held up by a dog that is gone.
    hands.dogStill = [&] {
        const auto& dog = world.playerController().player();
        return !dog || dog->isDisposed() || !dog->isInMotion();
    };
    // To the script, a spent budget looks the same as a finished play.
    hands.playing = [&] { return playing() && budgetLeft(); };
    script->play(hands);
    // The play runs on after the last token with what is left of the budget: of 600 frames, a
    // script that took 150 leaves at most 450, or 7.5 seconds of game time.
    while (playing() && budgetLeft())
        frame();

    result.state = world.gameState();
    result.timeLeft = world.timeLeft();
    result.timeUsed = params->time - world.timeLeft();
    result.score = world.score();
    // The time left is raised to 0 before the cast, since a negative value would turn into a huge
    // unsigned one and be rated as a very quick run.
    result.stars = level.milestoneAt(static_cast<std::uint32_t>(std::max(0, world.timeLeft())));
    result.frames = frames;

    if (!options.snapFile.empty()) {
        // The arena is drawn before world.done(), as the last frame left it. A failed write is
        // only noted in the result, and run() still returns true.
        auto picture = platform::Texture::create(int(ARENA_WIDTH), int(ARENA_HEIGHT), 0xFF000000);
        picture->draw(arena);
        if (!picture->savePNG(options.snapFile))
            result.snapError = "picture \"" + options.snapFile + "\" could not be written";
    }
    world.done();
    return true;
}

} // namespace gorvix::replay
