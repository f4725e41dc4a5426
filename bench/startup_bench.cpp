// Start-up: the runtime made headless, the services opened, the beans created and wired (the
// main store and every level record loaded), the application put on the stage and its first
// frame validated and drawn up to the main menu.
#include "GorvixApp.h"
#include "support/doubles/FakeAudioBackend.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

void BM_StartToMainMenu(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "gorvix-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        state.SkipWithError("no scratch folder");
        return;
    }
    for (auto _ : state) {
        platform::ManualClock clock;
        platform::RuntimeOptions options;
        options.headless = true;
        options.clock = &clock;
        options.paths = platform::Paths{GORVIX_SOURCE_ASSETS, pattern, pattern + "/settings.json"};
        platform::Runtime runtime(options);
        GorvixApp::Options app;
        app.services.audio = std::make_unique<platform::FakeAudioBackend>(runtime.scheduler());
        GorvixApp gorvix(runtime, std::move(app));
        runtime.stepFrames(1);
        benchmark::DoNotOptimize(gorvix.navigator());
    }
    std::error_code ec;
    std::filesystem::remove_all(pattern, ec);
}

BENCHMARK(BM_StartToMainMenu)->Unit(benchmark::kMillisecond);

} // namespace
