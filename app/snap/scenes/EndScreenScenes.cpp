// The screens around a level's end, in the whole program started on its first screen:
// "level-complete [LEVEL] [RECORD]" (the level's number, default 5; RECORD 1 for a new best),
// "pause [LEVEL]" (over the game screen playing that level), "level-fail" and "final". Step
// frames (--frames) to see the count-up, the bee, the curtain and the splash move.
#include "GorvixApp.h"
#include "games/gorvix/data/IChapter.h"
#include "games/gorvix/data/IGameData.h"
#include "games/gorvix/data/ILevel.h"
#include "games/gorvix/views/FinalScreenView.h"
#include "games/gorvix/views/GameScreenLogic.h"
#include "games/gorvix/views/GameScreenView.h"
#include "games/gorvix/views/LevelCompleteView.h"
#include "games/gorvix/views/LevelFailView.h"
#include "platform/app/Runtime.h"
#include "platform/storage/PackagedFiles.h"
#include "platform/ui/ViewNavigator.h"
#include "snap/SnapApp.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace gorvix;

namespace {

/// The level's header, as its file starts.
void readHeader(ILevel& level, const std::filesystem::path& assets) {
    std::ifstream in(assets / level.source());
    std::string line;
    std::getline(in, line);
    level.parseJSON(line);
}

std::uint32_t numberArg(const snap::SceneContext& ctx, std::size_t i, std::uint32_t fallback) {
    return ctx.args.size() > i ? std::uint32_t(std::stoul(ctx.args[i])) : fallback;
}

} // namespace

GORVIX_SNAP_SCENE(levelComplete, "level-complete",
                  "the level-complete screen (args: level number, 1 for a new record)") {
    GorvixApp& app = snap::startSnapApp(ctx);
    IGameData& gameData = app.injector().get<IGameData>();
    GameScreenDataPtr d = snap::levelData(gameData, numberArg(ctx, 0, 5));
    ILevel& level = d->chapter->level(d->levelIndex);
    level.load();
    readHeader(level, ctx.runtime.paths().assets);
    // A quick run: most of the time left, some points from the maze.
    bool record = level.updateStats(level.maxTime() - 8, 1240, d->chapterIndex, d->levelIndex);
    d->level = &level;
    d->highscore = numberArg(ctx, 1, record ? 1 : 0) != 0;
    app.navigator()->pushView(*app.navigator()->findViewClass(LevelCompleteView::NAME), d);
}

GORVIX_SNAP_SCENE(pauseScreen, "pause", "the pause screen over a level being played") {
    GorvixApp& app = snap::startSnapApp(ctx);
    IGameData& gameData = app.injector().get<IGameData>();
    app.navigator()->pushView(*app.navigator()->findViewClass(GameScreenView::NAME),
                              snap::levelData(gameData, numberArg(ctx, 0, 1)));
    for (int i = 0; i < 20; ++i) {
        ctx.runtime.scheduler().runDue();
        ctx.runtime.stepFrames(1);
    }
    if (auto* game = dynamic_cast<GameScreenView*>(app.navigator()->activeView()))
        game->logic().onPauseButton();
    ctx.runtime.stepFrames(2);
}

GORVIX_SNAP_SCENE(levelFail, "level-fail", "the level-failed screen") {
    GorvixApp& app = snap::startSnapApp(ctx);
    IGameData& gameData = app.injector().get<IGameData>();
    app.navigator()->pushView(*app.navigator()->findViewClass(LevelFailView::NAME),
                              std::any(LevelData{&gameData.chapter(0).level(0)}));
}

GORVIX_SNAP_SCENE(finalScreen, "final", "the closing picture after the last level") {
    GorvixApp& app = snap::startSnapApp(ctx);
    IGameData& gameData = app.injector().get<IGameData>();
    app.navigator()->pushView(*app.navigator()->findViewClass(FinalScreenView::NAME),
                              std::any(LevelData{&gameData.chapter(4).level(19)}));
}
