// gorvix-snap: builds a named scene on a headless runtime, runs a few display frames on a
// manual clock and writes the stage to a PNG. Driven by tools/snap.
#include "GorvixIdentity.h"
#include "platform/app/Runtime.h"
#include "platform/core/Log.h"
#include "platform/display/Texture.h"
#include "snap/SceneRegistry.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

namespace {
// Status 2 stands for a wrong command line or an unknown scene, 1 for a scene or picture that
// failed.
int usage() {
    std::cerr << "usage: gorvix-snap SCENE OUT.png [--size WxH] [--frames N] [scene args...]\n"
                 "       gorvix-snap --list\n";
    return 2;
}
} // namespace

int main(int argc, char** argv) {
    using gorvix::snap::SceneRegistry;
    std::vector<std::string> args(argv + 1, argv + argc);
    // Recognised only as the first argument. Each line is a name, a tab and the description,
    // sorted by name because the registry is a map.
    if (!args.empty() && args[0] == "--list") {
        for (const auto& [name, scene] : SceneRegistry::instance().scenes())
            std::cout << name << "\t" << scene.description << "\n";
        return 0;
    }
    if (args.size() < 2)
        return usage();
    const std::string sceneName = args[0], out = args[1];
    platform::RuntimeOptions options;
    options.app = gorvix::GorvixIdentity::get();
    options.headless = true;
    int frames = 1;
    std::vector<std::string> sceneArgs;
    for (size_t i = 2; i < args.size(); ++i) {
        if (args[i] == "--size" && i + 1 < args.size()) {
            int w = 0, h = 0;
            if (std::sscanf(args[++i].c_str(), "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0)
                return usage();
            options.width = w;
            options.height = h;
        } else if (args[i] == "--frames" && i + 1 < args.size()) {
            // Text that is not a number reads as 0 and is raised to 1, so at least one frame runs
            // after the scene is built.
            frames = std::max(1, std::atoi(args[++i].c_str()));
        } else {
            // What is not taken above goes to the scene in its order: "level-complete out.png 5
            // --frames 30 1" hands over "5" and "1".
            sceneArgs.push_back(args[i]);
        }
    }
    const auto* scene = SceneRegistry::instance().find(sceneName);
    if (!scene) {
        std::cerr << "gorvix-snap: no scene \"" << sceneName << "\"; --list shows them\n";
        return 2;
    }
    try {
        // The order of these three declarations matters. The runtime is given a pointer to the
        // clock, and the context can keep a program that uses the runtime, so they must be
        // destroyed in reverse: context, runtime, clock.
        platform::ManualClock clock;
        options.clock = &clock;
        platform::Runtime runtime(options);
        gorvix::snap::SceneContext ctx{runtime, sceneArgs, {}};
        scene->build(ctx);
        runtime.stepFrames(frames);
        if (!runtime.snapshot()->savePNG(out))
            return 1;
    } catch (const std::exception& e) {
        std::cerr << "gorvix-snap: " << e.what() << "\n";
        return 1;
    }
    // The path is printed only once the picture has been written.
    std::cout << out << "\n";
    return 0;
}
