/*
 * Runs the whole program inside a scene and gives scenes short ways into it. startSnapApp makes
 * the program once per scene context and parks it in ctx.keep, where later calls find it;
 * openScreen goes through it first, so it works with or without an earlier start.
 */
#include "snap/SnapApp.h"

#include "games/gorvix/data/IChapter.h"
#include "games/gorvix/data/IGameData.h"
#include "platform/ui/ViewNavigator.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace gorvix::snap {

namespace {
// Ties the program to its scratch folder. The program is closed before the folder is removed, and
// the error_code form of remove_all keeps a failed removal from throwing out of the destructor.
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
    if (auto* running = static_cast<SnapApp*>(ctx.keep.get()))
        return *running->app;
    auto snap = std::make_shared<SnapApp>();
    std::string pattern = (std::filesystem::temp_directory_path() / "gorvix-snap-XXXXXX").string();
    // mkdtemp writes the real name over the X's in place, so pattern is the folder's path
    // afterwards. It is stored before the program is made, so a throwing constructor still gets
    // the folder removed.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a scratch folder");
    snap->data = pattern;
    GorvixApp::Options options;
    options.services.dataDir = snap->data;
    options.services.seed = 1;
    // A picture never starts the browser or the document viewer.
    options.services.spawn = [](const std::vector<std::string>&) { return 0; };
    snap->app = std::make_unique<GorvixApp>(ctx.runtime, std::move(options));
    ctx.keep = snap;
    // The navigator is made at the first validation.
    ctx.runtime.stepFrames(2);
    return *snap->app;
}

platform::View* openScreen(SceneContext& ctx, const std::string& name, std::any data, int settle) {
    GorvixApp& app = startSnapApp(ctx);
    const platform::ViewClass* screen = app.navigator()->findViewClass(name);
    if (!screen)
        throw std::invalid_argument("no screen registered as " + name);
    app.navigator()->pushView(*screen, std::move(data));
    ctx.runtime.stepFrames(settle);
    return app.navigator()->activeView();
}

GameScreenDataPtr levelData(IGameData& gameData, std::uint32_t number) {
    auto d = std::make_shared<GameScreenData>();
    // Turns the number into a chapter and an index within it. With 20 levels per chapter, number
    // 25 starts as index 24, is past chapter 0 and ends as index 4 of chapter 1. For number 0 the
    // subtraction wraps around, but the loop condition keeps it from being used and the call
    // throws.
    std::uint32_t index = number - 1;
    for (std::uint32_t c = 0; number > 0 && c < gameData.numChapters(); ++c) {
        IChapter& chapter = gameData.chapter(c);
        if (index < chapter.numLevels()) {
            d->chapter = &chapter;
            d->chapterIndex = c;
            d->levelIndex = index;
            break;
        }
        index -= chapter.numLevels();
    }
    if (!d->chapter)
        throw std::invalid_argument("no level " + std::to_string(number));
    d->globalIndex = number - 1;
    return d;
}

} // namespace gorvix::snap
