// Building a level: every shipped level file read, parsed and built into the game world (the
// pieces made from the rows and their sprites registered with the maze view), then torn down.
#include "games/gorvix/model/MyWorld.h"
#include "games/gorvix/model/MyWorldParams.h"
#include "mobile/gameEngines/sound/SoundPlayer.h"
#include "mobile/gameEngines/tileLabyrinth/view/DisplayViewContainer.h"
#include "support/doubles/FakeAudioBackend.h"
#include "platform/core/Random.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Sprite.h"

#include <benchmark/benchmark.h>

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

void BM_BuildEveryLevel(benchmark::State& state) {
    const auto levels = shippedLevels();
    platform::ManualClock clock;
    platform::Scheduler scheduler(clock);
    platform::SeededRandom random(1);
    platform::EventDispatcher shared;
    platform::FakeAudioBackend audio(scheduler);
    mobile::SoundPlayer sound(audio, shared);
    platform::Sprite arena;
    mobile::DisplayViewContainer container(arena, 960, 576);
    gorvix::MyWorld world(scheduler, random, GORVIX_SOURCE_ASSETS);
    world.setSoundPlayer(sound);
    for (auto _ : state) {
        for (const auto& rows : levels) {
            auto params = std::make_shared<gorvix::MyWorldParams>();
            params->viewContainer = &container;
            params->height = static_cast<unsigned>(rows.size());
            params->width = static_cast<unsigned>(rows.front().size());
            params->level = rows;
            params->time = 145;
            params->background = "bg_orange";
            world.init(params);
            world.buildLevel();
            world.start();
            benchmark::DoNotOptimize(world.progress());
            world.done();
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(levels.size()));
}

BENCHMARK(BM_BuildEveryLevel)->Unit(benchmark::kMillisecond);

} // namespace
