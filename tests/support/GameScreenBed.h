#pragma once

// The real game screen in the whole program started headless (AppBed): the shipped levels and
// chapters, every screen the game screen opens, and a first screen that records what each
// screen popped back to it left there. Frames are stepped by hand on a manual clock.

#include "games/gorvix/data/IChapter.h"
#include "games/gorvix/views/GameScreenLogic.h"
#include "games/gorvix/views/GameScreenView.h"
#include "support/AppBed.h"

#include <nlohmann/json.hpp>

#include <any>
#include <memory>
#include <vector>

namespace testsupport {

/// What the first screen found left for it each time it came back; made before the program.
struct MenuReturns {
    std::vector<std::any> menuReturns;
};

struct GameScreenBed : MenuReturns, AppBed {
    platform::ViewNavigator* nav = nullptr;

    GameScreenBed() : AppBed(options(this)) {
        gorvix::GameScreenLogic::ShowHint = false;
        nav = navigator();
        menuReturns.clear();
    }

    /// Pushes the game screen on a level, as the level select does, and lets it start.
    gorvix::GameScreenDataPtr open(std::uint32_t chapterIndex, std::uint32_t levelIndex,
                                   std::uint32_t globalIndex) {
        return open(gameData().chapter(chapterIndex), chapterIndex, levelIndex, globalIndex);
    }
    /// ... on a level of a chapter of the test's own.
    gorvix::GameScreenDataPtr open(gorvix::IChapter& chapter, std::uint32_t chapterIndex,
                                   std::uint32_t levelIndex, std::uint32_t globalIndex) {
        auto d = std::make_shared<gorvix::GameScreenData>();
        d->chapter = &chapter;
        d->chapterIndex = chapterIndex;
        d->levelIndex = levelIndex;
        d->globalIndex = globalIndex;
        AppBed::open(gorvix::GameScreenView::NAME, d);
        return d;
    }
    gorvix::GameScreenView* screen() const {
        return dynamic_cast<gorvix::GameScreenView*>(nav->activeView());
    }

private:
    static AppBedOptions options(GameScreenBed* bed) {
        AppBedOptions o;
        o.firstView = {
            "menu", [bed] {
                auto menu = std::make_unique<platform::View>();
                menu->setName("menu");
                menu->addEventListener(platform::UIComponent::ADD, [bed](platform::Event&) {
                    platform::ViewNavigator* n = bed->app ? bed->navigator() : nullptr;
                    bed->menuReturns.push_back(n ? n->poppedViewReturnedObject() : std::any());
                });
                return menu;
            }};
        return o;
    }
};

} // namespace testsupport
