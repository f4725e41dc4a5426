// "main-menu", "chapter-select", "level-select": the whole program on one of its menu screens,
// with its data in a scratch folder. The level select takes a chapter number (1 by default).
#include "GorvixApp.h"
#include "games/gorvix/data/IGameData.h"
#include "games/gorvix/views/ChapterSelectView.h"
#include "games/gorvix/views/LevelSelectView.h"
#include "games/gorvix/views/ViewData.h"
#include "platform/app/Runtime.h"
#include "platform/ui/ViewNavigator.h"
#include "snap/SnapApp.h"

namespace {

/// The frames an entrance takes to settle before the picture.
void settle(gorvix::snap::SceneContext& ctx, int frames) {
    ctx.runtime.stepFrames(frames);
}

} // namespace

GORVIX_SNAP_SCENE(levelSelectScene, "level-select", "the level select of a chapter (arg: 1-5)") {
    GorvixApp& app = gorvix::snap::startSnapApp(ctx);
    std::uint32_t chapter = 0;
    if (!ctx.args.empty())
        chapter = std::uint32_t(std::max(1, std::atoi(ctx.args[0].c_str())) - 1);
    auto& data = app.injector().get<gorvix::IGameData>();
    gorvix::snap::openScreen(ctx, gorvix::LevelSelectView::NAME,
                             gorvix::LevelSelectData{&data.chapter(chapter), chapter}, 4);
}

GORVIX_SNAP_SCENE(chapterSelectScene, "chapter-select",
                  "the chapter select (arg: the chapter whose sign to centre, 1-5)") {
    platform::View* shown = gorvix::snap::openScreen(ctx, gorvix::ChapterSelectView::NAME, {}, 2);
    if (!ctx.args.empty()) {
        int chapter = std::max(1, std::atoi(ctx.args[0].c_str())) - 1;
        if (auto* view = dynamic_cast<gorvix::ChapterSelectView*>(shown))
            view->scrollToChapter(std::uint32_t(chapter));
    }
    settle(ctx, 30);
}

GORVIX_SNAP_SCENE(mainMenuScene, "main-menu", "the main menu after its entrance") {
    gorvix::snap::startSnapApp(ctx);
    settle(ctx, 180);
}
