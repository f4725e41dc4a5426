// "main-menu", "chapter-select", "level-select": the whole program on one of its menu screens,
// with its data in a scratch folder. The level select takes a chapter number (1 by default).
#include "GorvixApp.h"
#include "games/gorvix/data/IGameData.h"
#include "games/gorvix/views/ChapterSelectView.h"
#include "games/gorvix/views/LevelSelectView.h"
#include "games/gorvix/views/ViewData.h"
#include "platform/app/Runtime.h"
#include "platform/ui/ViewNavigator.h"
#include "snap/SceneRegistry.h"

#include <cstdlib>
#include <filesystem>

namespace {

struct MenuSnap {
    std::filesystem::path data;
    std::unique_ptr<GorvixApp> app;
    ~MenuSnap() {
        app.reset();
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }
};

std::shared_ptr<MenuSnap> startApp(gorvix::snap::SceneContext& ctx) {
    auto snap = std::make_shared<MenuSnap>();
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
    return snap;
}

/// The frames an entrance takes to settle before the picture.
void settle(gorvix::snap::SceneContext& ctx, int frames) {
    ctx.runtime.stepFrames(frames);
}

} // namespace

GORVIX_SNAP_SCENE(levelSelectScene, "level-select", "the level select of a chapter (arg: 1-5)") {
    auto snap = startApp(ctx);
    std::uint32_t chapter = 0;
    if (!ctx.args.empty())
        chapter = std::uint32_t(std::max(1, std::atoi(ctx.args[0].c_str())) - 1);
    auto& data = snap->app->injector().get<gorvix::IGameData>();
    snap->app->navigator()->pushView(
        platform::viewClass<gorvix::LevelSelectView>("LevelSelectView"),
        gorvix::LevelSelectData{&data.chapter(chapter), chapter});
    settle(ctx, 4);
}

GORVIX_SNAP_SCENE(chapterSelectScene, "chapter-select",
                  "the chapter select (arg: the chapter whose sign to centre, 1-5)") {
    auto snap = startApp(ctx);
    snap->app->navigator()->pushView(
        platform::viewClass<gorvix::ChapterSelectView>("ChapterSelectView"));
    settle(ctx, 2);
    if (!ctx.args.empty()) {
        int chapter = std::max(1, std::atoi(ctx.args[0].c_str())) - 1;
        if (auto* view =
                dynamic_cast<gorvix::ChapterSelectView*>(snap->app->navigator()->activeView()))
            view->scrollToChapter(std::uint32_t(chapter));
    }
    settle(ctx, 30);
}

GORVIX_SNAP_SCENE(mainMenuScene, "main-menu", "the main menu after its entrance") {
    startApp(ctx);
    settle(ctx, 180);
}
