// "game-screen": the game screen playing a level just after its start, with the heads-up
// display and the pads. Arguments: the level's number in the game (default 1), the pad layout
// 1 to 4 (default 1) and a number of frames to let the dog walk right first (default 0).
#include "games/gorvix/data/BitmapFonts.h"
#include "games/gorvix/data/GorvixData.h"
#include "games/gorvix/data/IChapter.h"
#include "games/gorvix/skins/ScreenButtonStyles.h"
#include "games/gorvix/utils/Helper.h"
#include "games/gorvix/views/GameScreenView.h"
#include "mobile/gameEngines/sound/SoundPlayer.h"
#include "mobile/lib/PictureLibrary.h"
#include "platform/app/Runtime.h"
#include "support/doubles/FakeAudioBackend.h"
#include "platform/core/Random.h"
#include "platform/display/Bitmap.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Texture.h"
#include "platform/storage/PackagedFiles.h"
#include "platform/storage/StoreRegistry.h"
#include "platform/ui/StyleManager.h"
#include "platform/ui/UIContext.h"
#include "platform/ui/ViewNavigatorApplication.h"
#include "snap/SceneRegistry.h"

#include <memory>
#include <stdexcept>

namespace {

/// Everything the screen runs on, for the length of the scene's build.
struct GameScreenSceneBed {
    platform::Runtime& runtime;
    platform::EventDispatcher shared;
    platform::StoreRegistry stores{"", ":memory:"};
    platform::PackagedFiles files;
    platform::FakeAudioBackend audio;
    mobile::SoundPlayer sound{audio, shared};
    platform::SeededRandom random{1};
    std::unique_ptr<gorvix::GorvixData> gameData;
    mobile::PictureLibrary pictures;
    std::shared_ptr<const mobile::IFontDepot> fonts;
    std::unique_ptr<platform::UIContext> ui;

    explicit GameScreenSceneBed(platform::Runtime& rt)
        : runtime(rt), files(rt.paths().assets, rt.scheduler()), audio(rt.scheduler()),
          pictures(rt.textures()), fonts(std::make_shared<gorvix::BitmapFonts>(rt.textures())) {
        gameData = std::make_unique<gorvix::GorvixData>(stores, shared,
                                                        gorvix::GorvixData::readDeclaration(files));
        gameData->postConstruct();
        gorvix::Helper::init(stores);
        ui = std::make_unique<platform::UIContext>(rt.stage(), rt.scheduler(), &shared,
                                                   &rt.textures());
        ui->setPictureResolver(pictures.resolver());
        gorvix::ScreenButtonStyles::install(ui->styles());
        ui->styles().setStyle(platform::StyleManager::GLOBAL, "fontDepot", std::any(fonts));
    }
    ~GameScreenSceneBed() {
        runtime.setBeforeRender({});
        runtime.stage().removeChildren();
        ui->validate(); // the views handed over for disposal go now, with their context alive
        ui.reset();
        gorvix::Helper::reset();
    }
};

} // namespace

GORVIX_SNAP_SCENE(gameScreen, "game-screen",
                  "the game screen on a level (args: level number, pad layout, frames walking)") {
    auto bed = std::make_unique<GameScreenSceneBed>(ctx.runtime);
    ctx.runtime.setBeforeRender([raw = bed.get()] { raw->ui->validate(); });
    std::uint32_t number = ctx.args.size() > 0 ? std::uint32_t(std::stoul(ctx.args[0])) : 1;
    std::uint32_t layout = ctx.args.size() > 1 ? std::uint32_t(std::stoul(ctx.args[1])) : 1;
    int walk = ctx.args.size() > 2 ? std::stoi(ctx.args[2]) : 0;
    bed->gameData->setController(layout);

    auto data = std::make_shared<gorvix::GameScreenData>();
    std::uint32_t index = number - 1;
    for (std::uint32_t c = 0; c < bed->gameData->numChapters(); ++c) {
        gorvix::IChapter& chapter = bed->gameData->chapter(c);
        if (index < chapter.numLevels()) {
            data->chapter = &chapter;
            data->chapterIndex = c;
            data->levelIndex = index;
            break;
        }
        index -= chapter.numLevels();
    }
    if (!data->chapter)
        throw std::invalid_argument("no level " + std::to_string(number));
    data->globalIndex = number - 1;

    gorvix::GameScreenServices services{*bed->gameData, bed->files, ctx.runtime.scheduler(),
                                        bed->random,    bed->sound, ctx.runtime.paths().assets};
    auto* app = ctx.runtime.stage().addChild(std::make_unique<platform::ViewNavigatorApplication>(
        gorvix::GameScreenView::viewClass(services), std::any(data)));
    (void)app;
    ctx.runtime.stepFrames(5);
    if (walk > 0) {
        ctx.runtime.stage().keyDown(platform::Keyboard::RIGHT);
        ctx.runtime.stepFrames(walk);
        ctx.runtime.stage().keyUp(platform::Keyboard::RIGHT);
    }
    ctx.runtime.stepFrames(2);

    // The picture stays on the stage; the screen and what it runs on go while the stage does.
    auto picture = ctx.runtime.snapshot();
    bed.reset();
    ctx.runtime.stage().addChild(std::make_unique<platform::Bitmap>(picture));
}
