#pragma once
// The popups and secondary screens in the whole program started headless (AppBed): the
// shipped assets, pictures, style sheet and fonts, the beans and the game data on a scratch
// store, all as ./run makes them.

#include "support/AppBed.h"

#include <memory>

namespace testsupport {

struct PopupsTestBed : AppBed {
    explicit PopupsTestBed(AppBedOptions options = {}) : AppBed(std::move(options)) {}

    /// Starts the program again on a window of another size (the screens' ratios follow it).
    void resize(int width, int height) {
        stop();
        AppBedOptions o;
        o.width = width;
        o.height = height;
        start(std::move(o));
    }
    /// Taps the middle of an object on the stage.
    void tapOn(const platform::DisplayObject& o) { tap(o); }
};

} // namespace testsupport
