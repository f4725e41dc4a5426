// What a frame costs on the screen: the whole program through its composition root, in a real
// (offscreen) window with the default renderer, on a manual clock, through scripted screens.
// Each benchmark times its frames and reports, per frame, the window's pixels repainted (also
// as a share of the window) and the drawing calls sent to SDL. A still screen repaints nothing
// once it has settled; a level with the dog walking repaints a small part of the window. Each
// also reports the decoded pictures the screen holds (its memory budget's largest part).
#include "GorvixApp.h"
#include "games/gorvix/data/IChapter.h"
#include "games/gorvix/data/IGameData.h"
#include "games/gorvix/views/GameScreenView.h"
#include "games/gorvix/views/LevelSelectView.h"
#include "games/gorvix/views/ViewData.h"
#include "games/gorvix/views/skins/IActiveSkin.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Renderer.h"
#include "platform/ui/ClipLibrary.h"
#include "platform/ui/MovieClip.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewNavigator.h"
#include "support/doubles/FakeAudioBackend.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace {

/// The program in a window of its default size, its data in a scratch folder.
struct WindowedApp {
    std::string data;
    platform::ManualClock clock{0, 1'800'000'000'000};
    std::unique_ptr<platform::Runtime> runtime;
    std::unique_ptr<GorvixApp> app;

    WindowedApp() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        data = (std::filesystem::temp_directory_path() / "gorvix-bench-XXXXXX").string();
        if (!mkdtemp(data.data()))
            throw std::runtime_error("no scratch folder");
        platform::RuntimeOptions options;
        options.clock = &clock;
        options.paths = platform::Paths{GORVIX_SOURCE_ASSETS, data, data + "/settings.json"};
        runtime = std::make_unique<platform::Runtime>(options);
        GorvixApp::Options o;
        o.services.audio = std::make_unique<platform::FakeAudioBackend>(runtime->scheduler());
        o.services.dataDir = data;
        o.services.seed = 1;
        app = std::make_unique<GorvixApp>(*runtime, std::move(o));
        runtime->stepFrames(2); // the navigator comes with the first validation
    }
    ~WindowedApp() {
        app.reset();
        runtime.reset();
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }
    gorvix::IGameData& gameData() { return app->injector().get<gorvix::IGameData>(); }
};

/// Times `frames` frames after `prepare`, calling `each` before every frame, and reports what
/// the renderer did per frame.
void measureFrames(benchmark::State& state, const std::function<void(WindowedApp&)>& prepare,
                   const std::function<void(WindowedApp&, int)>& each, int frames) {
    WindowedApp run;
    prepare(run);
    const platform::Renderer& renderer = *run.runtime->renderer();
    double pixels = 0, calls = 0, presented = 0, measured = 0;
    int frame = 0;
    for (auto _ : state) {
        std::uint64_t before = run.runtime->framesPresented();
        for (int f = 0; f < frames; ++f, ++frame) {
            each(run, frame);
            run.runtime->stepFrame();
            pixels += double(renderer.lastFrame().pixels);
            calls += renderer.lastFrame().drawCalls;
        }
        presented += double(run.runtime->framesPresented() - before);
        measured += frames;
    }
    const double window =
        double(run.runtime->stage().stageWidth()) * double(run.runtime->stage().stageHeight());
    state.counters["px/frame"] = pixels / measured;
    state.counters["window%/frame"] = 100.0 * pixels / measured / window;
    state.counters["calls/frame"] = calls / measured;
    state.counters["presented%"] = 100.0 * presented / measured;
    // What the screen holds in decoded pictures, once the cache has let go of earlier screens'.
    run.runtime->textures().purge();
    state.counters["picturesMB"] = double(run.runtime->textures().bytes()) / 1e6;
    state.SetItemsProcessed(std::int64_t(measured));
}

void nothing(WindowedApp&, int) {}

platform::DisplayObject* findByName(platform::DisplayObject* node, const std::string& name) {
    if (!node || node->name() == name)
        return node;
    if (auto* c = dynamic_cast<platform::DisplayObjectContainer*>(node))
        for (int i = 0; i < c->numChildren(); ++i)
            if (auto* found = findByName(c->getChildAt(i), name))
                return found;
    return nullptr;
}

/// The main menu after its entrance (six seconds); its bubbles rise meanwhile.
void BM_MainMenu(benchmark::State& state) {
    measureFrames(
        state, [](WindowedApp& run) { run.runtime->stepFrames(360); }, nothing, 120);
}

/// The main menu with its animations (the skin's bubbles, the bee) stopped: a still screen.
void BM_MainMenuStill(benchmark::State& state) {
    measureFrames(
        state,
        [](WindowedApp& run) {
            run.runtime->stepFrames(360);
            auto* view = run.app->navigator()->activeView();
            if (auto* skin = dynamic_cast<gorvix::IActiveSkin*>(view ? view->skin() : nullptr))
                skin->deactivate();
            if (auto* bee = dynamic_cast<platform::ClipWrapper*>(findByName(view, "TheBee")))
                bee->clip()->stop();
            run.runtime->stepFrames(30);
        },
        nothing, 120);
}

/// The level select of the first chapter, settled.
void BM_LevelSelect(benchmark::State& state) {
    measureFrames(
        state,
        [](WindowedApp& run) {
            auto& data = run.gameData();
            auto* nav = run.app->navigator();
            nav->pushView(*nav->findViewClass(gorvix::LevelSelectView::NAME),
                          gorvix::LevelSelectData{&data.chapter(0), 0});
            run.runtime->stepFrames(240);
        },
        nothing, 120);
}

/// Level 7 with the dog walking: down into the long corridor of sand, then along it to and
/// fro (40 frames each way).
void BM_LevelWalking(benchmark::State& state) {
    measureFrames(
        state,
        [](WindowedApp& run) {
            auto game = std::make_shared<gorvix::GameScreenData>();
            game->chapter = &run.gameData().chapter(0);
            game->chapterIndex = 0;
            game->levelIndex = 6;
            game->globalIndex = 6;
            const platform::ViewClass* screen =
                run.app->navigator()->findViewClass(gorvix::GameScreenView::NAME);
            run.app->navigator()->pushView(*screen,
                                           std::any(gorvix::GameScreenDataPtr(std::move(game))));
            run.runtime->stepFrames(120);
        },
        [](WindowedApp& run, int frame) {
            auto& stage = run.runtime->stage();
            auto key = [](int f) {
                if (f < 60)
                    return platform::Keyboard::DOWN;
                return (f - 60) / 40 % 2 ? platform::Keyboard::LEFT : platform::Keyboard::RIGHT;
            };
            if (frame == 0) {
                stage.keyDown(key(0));
            } else if (key(frame) != key(frame - 1)) {
                stage.keyUp(key(frame - 1));
                stage.keyDown(key(frame));
            }
        },
        360);
}

BENCHMARK(BM_MainMenu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainMenuStill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelSelect)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelWalking)->Unit(benchmark::kMillisecond);

} // namespace
