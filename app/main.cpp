// gorvix: opens the game's window. For now it shows a placeholder scene; the application
// object takes over here once it exists.
#include "platform/app/Runtime.h"
#include "platform/core/Log.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TouchEvent.h"

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

using namespace platform;

namespace {
int usage() {
    std::cerr << "usage: gorvix [--size WxH] [--dpi N]\n";
    return 2;
}

/// A square that follows a sine path each frame and a button that changes colour when tapped,
/// so frames, drawing and input can be seen working.
void placeholderScene(Runtime& runtime) {
    Stage& stage = runtime.stage();
    stage.setColor(0x102030);
    auto* mover = stage.addChild(std::make_unique<Shape>());
    mover->graphics().beginFill(0xFFB300);
    mover->graphics().drawRect(-20, -20, 40, 40);
    mover->setY(stage.stageHeight() / 3.0);
    auto* button = stage.addChild(std::make_unique<Sprite>());
    button->setPosition(stage.stageWidth() / 2.0 - 80, stage.stageHeight() * 0.6);
    auto paint = [button](std::uint32_t rgb) {
        button->graphics().clear();
        button->graphics().beginFill(rgb);
        button->graphics().drawRect(0, 0, 160, 60);
    };
    paint(0x43A047);
    button->addEventListener(TouchEvent::TOUCH_TAP, [paint, on = false](Event&) mutable {
        on = !on;
        paint(on ? 0xE53935 : 0x43A047);
    });
    stage.addEventListener(Event::ENTER_FRAME, [mover, &runtime, &stage](Event&) {
        double t = runtime.clock().nowMs() / 1000.0;
        mover->setX(stage.stageWidth() * (0.5 + 0.4 * std::sin(t)));
        mover->setRotation(t * 90);
    });
}
} // namespace

int main(int argc, char** argv) {
    RuntimeOptions options;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--size") && i + 1 < argc) {
            int w = 0, h = 0;
            if (std::sscanf(argv[++i], "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0)
                return usage();
            options.width = w;
            options.height = h;
        } else if (!std::strcmp(argv[i], "--dpi") && i + 1 < argc) {
            options.dpi = std::atoi(argv[++i]);
        } else {
            return usage();
        }
    }
    try {
        Runtime runtime(options);
        placeholderScene(runtime);
        return runtime.run();
    } catch (const std::exception& e) {
        Log::error(e.what());
        return 1;
    }
}
