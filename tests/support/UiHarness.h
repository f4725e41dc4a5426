#pragma once

#include "platform/core/Clock.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Stage.h"
#include "platform/ui/UIContext.h"

#include <memory>

namespace uitest {

/// A headless stage with its UI context, a manual clock and a shared dispatcher: frames are
/// stepped by hand, as the app loop would run them (frame work, then validation).
struct UiHarness {
    platform::ManualClock clock;
    platform::Scheduler scheduler{clock};
    platform::EventDispatcher shared;
    platform::Stage stage{800, 480};
    std::unique_ptr<platform::UIContext> ui;

    explicit UiHarness(platform::TextureCache* textures = nullptr,
                       platform::Injector* injector = nullptr) {
        ui = std::make_unique<platform::UIContext>(stage, scheduler, injector ? nullptr : &shared,
                                                   textures, injector);
    }
    ~UiHarness() { ui.reset(); }

    /// One display frame: the scheduler's frame (effects, clips), then validation.
    void frame() {
        platform::stepFrame(scheduler, clock);
        ui->validate();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            frame();
    }
    void tap(double x, double y) {
        stage.touchBegin(0, x, y);
        stage.touchEnd(0, x, y);
    }
};

} // namespace uitest
