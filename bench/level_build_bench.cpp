// Building a level: every shipped level file read, parsed and built into the game world (the
// pieces made from the rows and their sprites registered with the maze view), then torn down;
// and mazes of growing size, to show that building and tearing down grow with the cells.
#include "games/gorvix/model/MyWorld.h"
#include "games/gorvix/model/MyWorldParams.h"
#include "mobile/gameEngines/sound/SoundPlayer.h"
#include "mobile/gameEngines/tileLabyrinth/view/DisplayViewContainer.h"
#include "platform/audio/FakeAudioBackend.h"
#include "platform/core/Random.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Sprite.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::vector<std::vector<std::string>> shippedLevels() {
    std::vector<std::vector<std::string>> levels;
    std::error_code ec;
    for (const auto& file : std::filesystem::directory_iterator(
             std::filesystem::path(GORVIX_SOURCE_ASSETS) / "levels", ec)) {
        std::ifstream in(file.path());
        std::string line;
        std::vector<std::string> rows;
        std::getline(in, line); // the header
        while (std::getline(in, line))
            if (!line.empty())
                rows.push_back(line);
        if (!rows.empty())
            levels.push_back(std::move(rows));
    }
    return levels;
}

// One world on a headless maze view, with the sound it needs.
struct WorldBed {
    platform::ManualClock clock;
    platform::Scheduler scheduler{clock};
    platform::SeededRandom random{1};
    platform::EventDispatcher shared;
    platform::FakeAudioBackend audio{scheduler};
    mobile::SoundPlayer sound{audio, shared};
    platform::Sprite arena;
    mobile::DisplayViewContainer container{arena, 960, 576};
    gorvix::MyWorld world{scheduler, random, GORVIX_SOURCE_ASSETS};

    WorldBed() { world.setSoundPlayer(sound); }
    std::shared_ptr<gorvix::MyWorldParams> params(const std::vector<std::string>& rows,
                                                  std::string background) {
        auto params = std::make_shared<gorvix::MyWorldParams>();
        params->viewContainer = &container;
        params->height = static_cast<unsigned>(rows.size());
        params->width = static_cast<unsigned>(rows.front().size());
        params->level = rows;
        params->time = 145;
        params->background = std::move(background);
        return params;
    }
};

void BM_BuildEveryLevel(benchmark::State& state) {
    const auto levels = shippedLevels();
    WorldBed bed;
    for (auto _ : state) {
        for (const auto& rows : levels) {
            bed.world.init(bed.params(rows, "bg_orange"));
            bed.world.buildLevel();
            bed.world.start();
            benchmark::DoNotOptimize(bed.world.progress());
            bed.world.done();
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(levels.size()));
}

BENCHMARK(BM_BuildEveryLevel)->Unit(benchmark::kMillisecond);

// A maze of n cells: a wall border, sand inside with a crystal in every seventh cell, and the
// dog; wider than high, as the shipped mazes are.
std::vector<std::string> mazeOf(std::int64_t cells) {
    auto rows = static_cast<std::size_t>(std::sqrt(double(cells) / 1.6));
    std::size_t cols = static_cast<std::size_t>(cells) / rows;
    std::vector<std::string> maze(rows, std::string(cols, '.'));
    for (std::size_t r = 0; r < rows; ++r)
        for (std::size_t c = 0; c < cols; ++c) {
            if (r == 0 || c == 0 || r + 1 == rows || c + 1 == cols)
                maze[r][c] = '#';
            else if ((r * cols + c) % 7 == 0)
                maze[r][c] = '1';
        }
    maze[1][1] = '!';
    return maze;
}

// Building and tearing down a maze of 1k, 2k and 4k cells: each doubling should add about
// twice the time the one before added (the rest is the sprite sheets' fixed cost).
void BM_BuildAndTearDownGrid(benchmark::State& state) {
    const auto rows = mazeOf(state.range(0));
    WorldBed bed;
    for (auto _ : state) {
        // The view's set-up and the background picture do not depend on the maze's size.
        state.PauseTiming();
        bed.world.init(bed.params(rows, ""));
        state.ResumeTiming();
        bed.world.buildLevel();
        benchmark::DoNotOptimize(bed.world.progress());
        bed.world.done();
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_BuildAndTearDownGrid)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

} // namespace
