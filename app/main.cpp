// gorvix: the game. Opens the window, starts the application on the main menu and runs the
// loop until the window is closed or Back is pressed on the first screen.
#include "GorvixApp.h"
#include "GorvixIdentity.h"
#include "platform/app/Runtime.h"
#include "platform/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

using namespace platform;

namespace {
// Prints the help and returns 2, which main passes on as the exit status; a failure while starting
// or running gives 1 instead.
int usage() {
    std::cerr << "usage: gorvix [--size WxH] [--dpi N] [--frames N]\n"
                 "  --frames N  quits after N display frames (a smoke test of an install)\n";
    return 2;
}
} // namespace

int main(int argc, char** argv) {
    RuntimeOptions options;
    long frames = 0;
    // An option counts only when a value follows it, so a trailing "--size" falls through to the
    // usage text. Each branch steps i past the value it has taken.
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--size") && i + 1 < argc) {
            int w = 0, h = 0;
            if (std::sscanf(argv[++i], "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0)
                return usage();
            options.width = w;
            options.height = h;
        } else if (!std::strcmp(argv[i], "--dpi") && i + 1 < argc) {
            options.dpi = std::atoi(argv[++i]);
        } else if (!std::strcmp(argv[i], "--frames") && i + 1 < argc) {
            frames = std::atol(argv[++i]);
            if (frames <= 0)
                return usage();
        } else {
            return usage();
        }
    }
    try {
        // The order matters from here on: the paths are derived from the identity, and the
        // settings are read from files under those paths, so all three must be in the options
        // before the Runtime takes them.
        options.app = gorvix::GorvixIdentity::get();
        Log::setName(options.app.name);
        options.paths = Paths::fromEnvironment(options.app, Paths::executable(argv[0]));
        Log::info("packaged data from " + options.paths->assets.string());
        options.settings = Settings::load(options.paths->assets / "settings.default.json",
                                          options.paths->settingsFile);
        Runtime runtime(options);
        GorvixApp app(runtime, {});
        // Declared after runtime and app so that it is destroyed before them; its callback refers
        // to runtime. It stays empty when no --frames was given. With --frames 3 the count goes 3,
        // 2, 1, 0 and the third ENTER_FRAME quits.
        ScopedListener countdown;
        if (frames > 0)
            countdown =
                ScopedListener(runtime.scheduler().ticker(), Event::ENTER_FRAME, [&](Event&) {
                    if (--frames == 0)
                        runtime.quit();
                });
        return runtime.run();
    } catch (const std::exception& e) {
        Log::error(e.what());
        return 1;
    }
}
