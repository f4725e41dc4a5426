#include "snap/SnapApp.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace gorvix::snap {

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
} // namespace

GorvixApp& startSnapApp(SceneContext& ctx) {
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
    // The navigator is made at the first validation.
    ctx.runtime.stepFrames(2);
    return *snap->app;
}

} // namespace gorvix::snap
