// "game-screen": the game screen of the whole program playing a level just after its start,
// with the heads-up display and the pads. Arguments: the level's number in the game (default
// 1), the pad layout 1 to 4 (default 1) and a number of frames to let the dog walk right first
// (default 0).
#include "games/gorvix/data/IGameData.h"
#include "games/gorvix/views/GameScreenView.h"
#include "platform/app/Runtime.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Stage.h"
#include "snap/SceneRegistry.h"
#include "snap/SnapApp.h"

GORVIX_SNAP_SCENE(gameScreen, "game-screen",
                  "the game screen on a level (args: level number, pad layout, frames walking)") {
    GorvixApp& app = gorvix::snap::startSnapApp(ctx);
    std::uint32_t number = ctx.args.size() > 0 ? std::uint32_t(std::stoul(ctx.args[0])) : 1;
    std::uint32_t layout = ctx.args.size() > 1 ? std::uint32_t(std::stoul(ctx.args[1])) : 1;
    int walk = ctx.args.size() > 2 ? std::stoi(ctx.args[2]) : 0;
    auto& gameData = app.injector().get<gorvix::IGameData>();
    gameData.setController(layout);
    gorvix::snap::openScreen(ctx, gorvix::GameScreenView::NAME,
                             gorvix::snap::levelData(gameData, number), 5);
    if (walk > 0) {
        ctx.runtime.stage().keyDown(platform::Keyboard::RIGHT);
        ctx.runtime.stepFrames(walk);
        ctx.runtime.stage().keyUp(platform::Keyboard::RIGHT);
    }
    ctx.runtime.stepFrames(2);
}
