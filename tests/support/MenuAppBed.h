#pragma once

// The whole program started headless (AppBed) for the menu-screen tests, with a stand-in game
// screen that records what it was opened with and leaves what a test sets.
#include "games/gorvix/data/IChapter.h"
#include "platform/display/DisplayObjectContainer.h"
#include "support/AppBed.h"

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

class MenuApp : public ::testing::Test, public testsupport::AppBed {
protected:
    /// Leaves the run-state flags as the test set them.
    bool keepGlobals = false;
    /// Puts the recording stand-in in place of the real game screen.
    bool standInGame = true;

    MenuApp() : AppBed(NotStarted{}) {}

    void start(platform::ViewClass first, int width = 800, int height = 480) {
        RecordingView::clear();
        testsupport::AppBedOptions options;
        options.firstView = std::move(first);
        options.width = width;
        options.height = height;
        options.keepGlobals = keepGlobals;
        AppBed::start(std::move(options));
        if (standInGame)
            navigator()->registerViewClass(
                platform::viewClass<GameScreenStandIn>("GameScreenView"));
        frames(3);
    }
    void TearDown() override { stop(); }
};

} // namespace menutest
