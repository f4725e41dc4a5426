#pragma once

// The whole program started headless on a manual clock for the menu-screen tests, with a
// stand-in game screen that records what it was opened with and leaves what a test sets.
#include "GorvixApp.h"
#include "games/gorvix/data/IChapter.h"
#include "games/gorvix/data/IGameData.h"
#include "games/gorvix/resources/GorvixGlobals.h"
#include "support/doubles/FakeAudioBackend.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewNavigator.h"
#include "support/StorageTestDir.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <vector>

namespace menutest {

/// A screen standing in for one not under test: it keeps its data and leaves `returns`.
class RecordingView : public platform::View {
public:
    static inline std::vector<std::any> opened;
    static inline std::any returns;
    static inline std::vector<std::any> addedWith;
    RecordingView() {
        addEventListener(ADD, [this](platform::Event&) {
            if (navigator())
                addedWith.push_back(navigator()->poppedViewReturnedObject());
        });
    }
    std::any createReturnObject() override { return returns; }
    static void clear() {
        opened.clear();
        returns.reset();
        addedWith.clear();
    }
};

class GameScreenStandIn : public RecordingView {
public:
    GameScreenStandIn() {
        addEventListener(ADD, [this](platform::Event&) {
            if (!creationCompleted())
                opened.push_back(data());
        });
    }
};

class MenuApp : public ::testing::Test {
protected:
    testsupport::StorageTestDir dir;
    platform::ManualClock clock{0, 1'800'000'000'000};
    std::unique_ptr<platform::Runtime> runtime;
    std::unique_ptr<GorvixApp> app;
    /// Leaves the run-state flags as the test set them.
    bool keepGlobals = false;
    /// Puts the recording stand-in in place of the real game screen.
    bool standInGame = true;

    void start(platform::ViewClass first, int width = 800, int height = 480) {
        if (!keepGlobals)
            gorvix::GorvixGlobals::reset();
        RecordingView::clear();
        platform::RuntimeOptions options;
        options.headless = true;
        options.clock = &clock;
        options.width = width;
        options.height = height;
        platform::Paths paths;
        paths.assets = GORVIX_SOURCE_ASSETS;
        paths.data = dir.path();
        paths.settingsFile = dir / "settings.json";
        options.paths = paths;
        options.settings = platform::Settings::load(paths.assets / "settings.default.json", {});
        runtime = std::make_unique<platform::Runtime>(options);
        GorvixApp::Options appOptions;
        appOptions.services.audio =
            std::make_unique<platform::FakeAudioBackend>(runtime->scheduler());
        appOptions.services.seed = 1;
        appOptions.firstView = std::move(first);
        app = std::make_unique<GorvixApp>(*runtime, std::move(appOptions));
        if (standInGame)
            navigator()->registerViewClass(
                platform::viewClass<GameScreenStandIn>("GameScreenView"));
        frames(3);
    }
    void TearDown() override {
        app.reset();
        runtime.reset();
        gorvix::GorvixGlobals::reset();
    }
    platform::ViewNavigator* navigator() const { return app->navigator(); }
    platform::View* active() const { return navigator()->activeView(); }
    template <class V> V* activeAs() const { return dynamic_cast<V*>(active()); }
    gorvix::IGameData& gameData() { return app->injector().get<gorvix::IGameData>(); }
    void frames(int n) { runtime->stepFrames(n); }
    /// A finger down and up on the middle of an object.
    void tap(const platform::DisplayObject* o) {
        platform::Rect r = o->getBounds(&runtime->stage());
        tapAt(r.x + r.width / 2, r.y + r.height / 2);
    }
    void tapAt(double x, double y) {
        runtime->stage().touchBegin(0, x, y);
        runtime->stage().touchEnd(0, x, y);
    }
};

} // namespace menutest
