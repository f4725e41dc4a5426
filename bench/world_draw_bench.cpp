// The game world stepped and drawn: the largest shipped level (or, before the levels ship, a
// full 10 x 17 level of every kind of piece) played for 10,000 display frames on a manual clock,
// with the dog walking a fixed round, and every frame drawn from the shipped atlases by the
// software renderer into a 960 x 576 picture.
#include "games/gorvix/model/MyWorld.h"
#include "games/gorvix/model/MyWorldParams.h"
#include "games/gorvix/model/Player.h"
#include "mobile/gameEngines/sound/SoundPlayer.h"
#include "mobile/gameEngines/tileLabyrinth/view/DisplayViewContainer.h"

#include "support/doubles/FakeAudioBackend.h"
#include "platform/core/Random.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Renderer.h"
#include "platform/display/Sprite.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace gorvix;

// Shared by the view container and the target surface, so the maze is laid out for the same size
// as the picture it is drawn into.
constexpr int WIDTH = 960;
constexpr int HEIGHT = 576;

// Rows must be equally long, since the benchmark takes the width from the first one alone.
const std::vector<std::string> FALLBACK = {
    "#################", //
    "#!..o.s.S..o.i..#", //
    "#.o.%.o.1.oo.o..#", //
    "#..l..i..K..s...#", //
    "#.1o..o..%.o.1..#", //
    "#..s.o..D..o..i.#", //
    "#.o..d..o.l..o..#", //
    "#..i...K..c..s..#", //
    "#.o.1.o..v..o...#", //
    "#################", //
};

/// The grid rows of the shipped level with the most cells; the fallback when none ships.
std::vector<std::string> largestLevel() {
    std::vector<std::string> best;
    std::size_t bestCells = 0;
    std::error_code ec;
    const auto dir = std::filesystem::path(GORVIX_SOURCE_ASSETS) / "levels";
    // With the error code overload a missing folder does not throw: the loop has no turns, best
    // stays empty and the fallback is returned.
    for (const auto& file : std::filesystem::directory_iterator(dir, ec)) {
        std::ifstream in(file.path());
        std::string line;
        std::vector<std::string> rows;
        std::getline(in, line); // the header
        while (std::getline(in, line))
            rows.push_back(line);
        // The width is read from the first row, so 10 rows of 17 count as 170 cells. A file that
        // gives no rows counts as 0 and cannot be chosen, which keeps the result non-empty for the
        // caller's front().
        std::size_t cells = rows.empty() ? 0 : rows.size() * rows.front().size();
        // Of two equally large levels the first one met stays, and the order of a directory walk
        // is unspecified.
        if (cells > bestCells) {
            bestCells = cells;
            best = rows;
        }
    }
    return best.empty() ? FALLBACK : best;
}

void BM_WorldStepAndDraw(benchmark::State& state) {
    const int frames = static_cast<int>(state.range(0));
    const std::vector<std::string> level = largestLevel();
    platform::ManualClock clock;
    platform::Scheduler scheduler(clock);
    platform::SeededRandom random(20270101);
    platform::EventDispatcher shared;
    platform::FakeAudioBackend audio(scheduler);
    mobile::SoundPlayer sound(audio, shared);
    platform::Sprite arena;
    mobile::DisplayViewContainer container(arena, WIDTH, HEIGHT);
    MyWorld world(scheduler, random, GORVIX_SOURCE_ASSETS);
    world.setSoundPlayer(sound);
    SDL_Surface* target =
        SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_ARGB8888);
    auto renderer = platform::Renderer::forSurface(target);

    // One set of parameters serves every iteration; only init, buildLevel and start are repeated.
    auto params = std::make_shared<MyWorldParams>();
    params->viewContainer = &container;
    params->height = static_cast<unsigned>(level.size());
    params->width = static_cast<unsigned>(level.front().size());
    params->level = level;
    params->time = 1000;
    params->background = "bg_orange";
    void (PlayerController::*round[])() = {&PlayerController::moveRight,
                                           &PlayerController::moveDown, &PlayerController::moveLeft,
                                           &PlayerController::moveUp};
    for (auto _ : state) {
        state.PauseTiming();
        world.init(params);
        world.buildLevel();
        world.start();
        state.ResumeTiming();
        for (int f = 0; f < frames; ++f) {
            // Each leg lasts 45 frames, so a full round takes 180; frame 100 falls in the third
            // leg, to the left.
            if (f % 45 == 0) {
                world.playerController().stop();
                (world.playerController().*round[(f / 45) % 4])();
            }
            // The step comes before the drawing, so each picture shows the state just reached.
            // Both are timed, and the result is their sum.
            platform::stepFrame(scheduler, clock);
            renderer->renderFrame(arena, 0xFF000000);
        }
        state.PauseTiming();
        // The score is read while the level still stands, before done().
        benchmark::DoNotOptimize(world.score());
        world.done();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * frames);
    // The renderer draws into the surface without owning it, so it has to go before the surface is
    // freed.
    renderer.reset();
    SDL_FreeSurface(target);
}

// The count is fixed at one play of 10,000 frames; otherwise the library would choose the number
// of iterations itself.
BENCHMARK(BM_WorldStepAndDraw)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
