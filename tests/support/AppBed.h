#pragma once

// The program as ./run starts it (GorvixApp), on a headless runtime driven by a manual clock,
// with its player data in a scratch folder. Only the machine's edges are replaced: the audio
// device by a fake backend, and whatever else a test hands in through the options (a HTTP
// client, settings over the defaults such as the operating system posed as). Every test that
// needs screens, popups or the game screen starts the program through this bed.
#include "GorvixApp.h"
#include "games/gorvix/data/IGameData.h"
#include "games/gorvix/resources/GorvixGlobals.h"
#include "platform/audio/FakeAudioBackend.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"
#include "platform/storage/StoreRegistry.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewNavigator.h"
#include "support/StorageTestDir.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

struct AppBedOptions {
    int width = 800;
    int height = 480;
    /// Where the program starts; the main menu when empty.
    platform::ViewClass firstView;
    std::unique_ptr<platform::IHttpClient> http;
    /// Values over the shipped defaults, by dotted key ("system.os": "iOS 7.0").
    nlohmann::json settings = nlohmann::json::object();
    std::uint64_t seed = 1;
    /// Leaves the run-state flags as the test set them before the start.
    bool keepGlobals = false;
};

struct AppBed {
    StorageTestDir dir;
    platform::ManualClock clock{0, 1'800'000'000'000};
    std::unique_ptr<platform::Runtime> runtime;
    platform::FakeAudioBackend* audio = nullptr;
    std::unique_ptr<GorvixApp> app;
    /// What the program handed to the browser or document viewer, in place of starting one.
    std::vector<std::vector<std::string>> spawned;

    explicit AppBed(AppBedOptions options = {}) { start(std::move(options)); }
    /// A bed whose program the test starts later with start().
    struct NotStarted {};
    explicit AppBed(NotStarted) {}
    ~AppBed() { stop(); }
    AppBed(const AppBed&) = delete;
    AppBed& operator=(const AppBed&) = delete;

    /// Starts the program (again, on the same data folder, after stop()).
    void start(AppBedOptions options = {}) {
        if (!options.keepGlobals)
            gorvix::GorvixGlobals::reset();
        platform::RuntimeOptions run;
        run.headless = true;
        run.clock = &clock;
        run.width = options.width;
        run.height = options.height;
        platform::Paths paths;
        paths.assets = GORVIX_SOURCE_ASSETS;
        paths.data = dir.path();
        paths.settingsFile = dir / "settings.json";
        run.paths = paths;
        platform::Settings settings =
            platform::Settings::load(paths.assets / "settings.default.json", {});
        for (const auto& [key, value] : options.settings.items())
            settings.set(key, value);
        run.settings = std::move(settings);
        runtime = std::make_unique<platform::Runtime>(run);
        GorvixApp::Options appOptions;
        auto fake = std::make_unique<platform::FakeAudioBackend>(runtime->scheduler());
        audio = fake.get();
        appOptions.services.audio = std::move(fake);
        appOptions.services.http = std::move(options.http);
        appOptions.services.seed = options.seed;
        appOptions.services.spawn = [this](const std::vector<std::string>& argv) {
            spawned.push_back(argv);
            return 0;
        };
        appOptions.firstView = std::move(options.firstView);
        app = std::make_unique<GorvixApp>(*runtime, std::move(appOptions));
        frames(3);
    }
    void stop() {
        app.reset();
        runtime.reset();
        audio = nullptr;
        gorvix::GorvixGlobals::reset();
    }

    platform::Stage& stage() const { return runtime->stage(); }
    platform::UIContext& ui() const { return app->ui(); }
    Gorvix& application() const { return app->application(); }
    platform::ViewNavigator* navigator() const { return app->navigator(); }
    platform::View* active() const { return navigator()->activeView(); }
    template <class V> V* activeAs() const { return dynamic_cast<V*>(active()); }
    gorvix::IGameData& gameData() const { return app->injector().get<gorvix::IGameData>(); }
    platform::EventDispatcher& shared() const { return app->services().shared(); }
    /// What a second program would read from the main store now: only flushed values.
    std::optional<nlohmann::json> onDisk(const std::string& key) const {
        platform::StoreRegistry other(dir.path());
        return other.open("gorvix").get(key);
    }

    /// Opens a registered screen by its name and lets it come on.
    platform::View* open(const std::string& name, std::any data = {}, int settle = 3) {
        const platform::ViewClass* screen = navigator()->findViewClass(name);
        if (!screen)
            return nullptr;
        navigator()->pushView(*screen, std::move(data));
        frames(settle);
        return active();
    }

    /// One loop turn with a display frame: posted work, due delays, the frame, the layout.
    void frame() { runtime->stepFrame(); }
    void frames(int n) { runtime->stepFrames(n); }
    /// Frames until at least `ms` of clock time have passed.
    void run(double ms) {
        double end = clock.exactNowMs() + ms;
        while (clock.exactNowMs() + 1e-9 < end)
            frame();
    }
    /// A finger down and up at a point of the stage.
    void tapAt(double x, double y) {
        stage().touchBegin(0, x, y);
        stage().touchEnd(0, x, y);
    }
    /// ... on the middle of an object.
    void tap(const platform::DisplayObject& o) {
        platform::Rect r = o.getBounds(&stage());
        tapAt(r.x + r.width / 2, r.y + r.height / 2);
    }
    void tap(const platform::DisplayObject* o) { tap(*o); }
};

} // namespace testsupport
