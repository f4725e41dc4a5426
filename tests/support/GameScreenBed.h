#pragma once

// The real game screen on a headless stage: the shipped levels and chapters, a main store in a
// temporary folder, a fake audio backend, a seeded random source and a navigator whose first
// screen pushes the game screen. Frames are stepped by hand on a manual clock.

#include "games/gorvix/data/BitmapFonts.h"
#include "games/gorvix/data/GorvixData.h"
#include "games/gorvix/data/IChapter.h"
#include "games/gorvix/resources/GorvixGlobals.h"
#include "games/gorvix/skins/ScreenButtonStyles.h"
#include "games/gorvix/utils/Helper.h"
#include "games/gorvix/views/GameScreenLogic.h"
#include "games/gorvix/views/GameScreenView.h"
#include "mobile/gameEngines/sound/SoundPlayer.h"
#include "mobile/lib/PictureLibrary.h"
#include "support/doubles/FakeAudioBackend.h"
#include "platform/core/Random.h"
#include "platform/display/TextureCache.h"
#include "platform/storage/PackagedFiles.h"
#include "platform/ui/StyleManager.h"
#include "platform/ui/ViewNavigatorApplication.h"
#include "support/GameDataTestBed.h"
#include "support/UiHarness.h"

#include <memory>
#include <optional>
#include <vector>

namespace testsupport {

struct GameScreenBed {
    platform::TextureCache textures{GORVIX_SOURCE_ASSETS};
    mobile::PictureLibrary pictures{textures};
    std::shared_ptr<const mobile::IFontDepot> fonts =
        std::make_shared<gorvix::BitmapFonts>(textures);
    uitest::UiHarness h{&textures};
    GameDataTestBed data;
    platform::PackagedFiles files{GORVIX_SOURCE_ASSETS, h.scheduler};
    platform::FakeAudioBackend audio{h.scheduler};
    mobile::SoundPlayer sound{audio, data.shared};
    platform::SeededRandom random{7};
    std::unique_ptr<gorvix::GorvixData> gameData;
    platform::ViewNavigatorApplication* app = nullptr;
    platform::ViewNavigator* nav = nullptr;
    /// What the first screen found left for it each time it came back.
    std::vector<std::any> menuReturns;

    /// The shipped chapters, or the given declaration.
    explicit GameScreenBed(std::optional<nlohmann::json> declaration = std::nullopt) {
        gorvix::GorvixGlobals::reset();
        gorvix::GameScreenLogic::ShowHint = false;
        // What the application gives every screen: pictures by name and the shared fonts.
        h.ui->setPictureResolver(pictures.resolver());
        gorvix::ScreenButtonStyles::install(h.ui->styles());
        h.ui->styles().setStyle(platform::StyleManager::GLOBAL, "fontDepot", std::any(fonts));
        gameData = std::make_unique<gorvix::GorvixData>(
            *data.stores, data.shared,
            declaration ? *declaration : gorvix::GorvixData::readDeclaration(files), "1.0.0");
        gameData->postConstruct();
        gorvix::Helper::init(*data.stores);
        app = h.stage.addChild(
            std::make_unique<platform::ViewNavigatorApplication>(platform::ViewClass{
                "menu", [this] {
                    auto menu = std::make_unique<platform::View>();
                    menu->setName("menu");
                    menu->addEventListener(platform::UIComponent::ADD, [this](platform::Event&) {
                        menuReturns.push_back(nav ? nav->poppedViewReturnedObject() : std::any());
                    });
                    return menu;
                }}));
        nav = app->navigator();
        h.frame();
    }
    ~GameScreenBed() {
        h.stage.removeChildren();
        h.frame();
        gorvix::Helper::reset();
        gorvix::GorvixGlobals::reset();
    }

    gorvix::GameScreenServices services() {
        return {*gameData, files, h.scheduler, random, sound, GORVIX_SOURCE_ASSETS};
    }
    /// Pushes the game screen on a level, as the level select does, and lets it start.
    gorvix::GameScreenDataPtr open(std::uint32_t chapterIndex, std::uint32_t levelIndex,
                                   std::uint32_t globalIndex) {
        auto d = std::make_shared<gorvix::GameScreenData>();
        d->chapter = &gameData->chapter(chapterIndex);
        d->chapterIndex = chapterIndex;
        d->levelIndex = levelIndex;
        d->globalIndex = globalIndex;
        nav->pushView(gorvix::GameScreenView::viewClass(services()), d);
        frames(3);
        return d;
    }
    gorvix::GameScreenView* screen() const {
        return dynamic_cast<gorvix::GameScreenView*>(nav->activeView());
    }
    /// Lets the packaged file reads and the loop's posted work run too.
    void frame() {
        h.scheduler.runDue();
        h.frame();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            frame();
    }
};

} // namespace testsupport
