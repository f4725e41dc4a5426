// "app": the whole program started on its first screen, with its data in a scratch folder.
#include "GorvixApp.h"
#include "mobile/incentives/IncentivesView.h"
#include "platform/ui/ViewNavigator.h"
#include "snap/SceneRegistry.h"

#include <cstdlib>
#include <filesystem>

namespace {
struct SnapApp {
    std::filesystem::path data;
    std::unique_ptr<GorvixApp> app;
    ~SnapApp() {
        app.reset();
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }
};

std::shared_ptr<SnapApp> startApp(gorvix::snap::SceneContext& ctx) {
    auto snap = std::make_shared<SnapApp>();
    std::string pattern = (std::filesystem::temp_directory_path() / "gorvix-snap-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a scratch folder");
    snap->data = pattern;
    GorvixApp::Options options;
    options.services.dataDir = snap->data;
    options.services.seed = 1;
    snap->app = std::make_unique<GorvixApp>(ctx.runtime, std::move(options));
    ctx.keep = snap;
    return snap;
}
} // namespace

GORVIX_SNAP_SCENE(appScene, "app", "the program on its first screen") {
    startApp(ctx);
}

GORVIX_SNAP_SCENE(rewardsScene, "rewards", "the rewards screen (offline: unavailable)") {
    auto snap = startApp(ctx);
    ctx.runtime.stepFrames(2);
    snap->app->navigator()->pushView(platform::viewClass<mobile::IncentivesView>("IncentivesView"),
                                     std::any(mobile::IncentivesView::Data{}));
}
