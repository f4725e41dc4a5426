#pragma once

// The screens around a level's end in the whole program started headless (AppBed): a first
// screen standing for the game screen records what each popped screen left for it, and the
// sounds asked for by name on the shared dispatcher are kept. Frames are stepped by hand.

#include "games/gorvix/data/IChapter.h"
#include "games/gorvix/data/ILevel.h"
#include "games/gorvix/views/ViewData.h"
#include "mobile/gameEngines/sound/SoundEvent.h"
#include "support/AppBed.h"
#include "support/GameScreenBed.h"

#include <any>
#include <functional>
#include <string>
#include <vector>

namespace endtest {

/// The app goes to the background and comes back, as the shell reports it; `settle` runs a
/// few frames after each step.
inline void toBackgroundAndBack(platform::ViewNavigator& nav, const std::function<void()>& settle) {
    gorvix::GorvixGlobals::applicationActive = false;
    gorvix::GorvixGlobals::setRestoredFromBackground(true);
    nav.deactivateView();
    settle();
    gorvix::GorvixGlobals::applicationActive = true;
    nav.activateView();
    settle();
}

/// The action the screen below was left with last; empty when nothing.
inline std::string lastActionOf(const std::vector<std::any>& returns) {
    if (returns.empty())
        return "<not back>";
    const auto* a = gorvix::viewDataAs<gorvix::ViewAction>(returns.back());
    return a ? a->action : std::string();
}

struct EndScreensAppBed : testsupport::MenuReturns, testsupport::AppBed {
    /// What the screen below found left for it each time it came back.
    std::vector<std::any>& returns = menuReturns;
    /// Sounds asked for by name on the shared dispatcher ("<list>" for a list of them).
    std::vector<std::string> soundRequests;
    platform::ViewNavigator* nav = nullptr;

    /// The program on a window of `width` x `height` at a density class (the scaler's ratios
    /// and density follow them).
    explicit EndScreensAppBed(int width = 800, int height = 480, int dpi = 160)
        : AppBed(NotStarted{}) {
        testsupport::AppBedOptions o;
        o.width = width;
        o.height = height;
        o.settings = {{"dpi", dpi}};
        o.firstView = {
            "game", [this] {
                auto game = std::make_unique<platform::View>();
                game->setName("game");
                game->addEventListener(platform::UIComponent::ADD, [this](platform::Event&) {
                    returns.push_back(app ? navigator()->poppedViewReturnedObject() : std::any());
                });
                return game;
            }};
        start(std::move(o));
        nav = navigator();
        returns.clear();
        m_sounds = platform::ScopedListener(
            shared(), mobile::SoundEvent::PLAY_SOUND, [this](platform::Event& e) {
                auto& request = static_cast<mobile::SoundEvent&>(e);
                if (auto* name = std::get_if<std::string>(&request.sound()))
                    soundRequests.push_back(*name);
                else
                    soundRequests.push_back("<list>");
            });
    }
    ~EndScreensAppBed() {
        m_sounds.reset();
        stop();
    }

    /// Pushes a screen by its registered name and lets it come on.
    template <class V> V* open(const std::string& name, std::any with, int settle = 2) {
        return dynamic_cast<V*>(AppBed::open(name, std::move(with), settle));
    }
    void tapOn(const platform::DisplayObject& o) { tap(o); }
    void toBackgroundAndBack() {
        endtest::toBackgroundAndBack(*nav, [this] { frames(2); });
    }
    std::string lastAction() const { return lastActionOf(returns); }
    /// The game screen's data for level `number` won with `timeLeft` seconds left.
    gorvix::GameScreenDataPtr winData(std::uint32_t number, bool highscore,
                                      std::uint32_t timeLeft = 140) {
        auto d = std::make_shared<gorvix::GameScreenData>();
        d->chapterIndex = (number - 1) / 20;
        d->levelIndex = (number - 1) % 20;
        d->chapter = &gameData().chapter(d->chapterIndex);
        d->globalIndex = number - 1;
        gorvix::ILevel& level = d->chapter->level(d->levelIndex);
        level.load();
        level.parseJSON(
            nlohmann::json{{"time1M", 55}, {"time2M", 30}, {"time3M", 12}, {"timeMax", 55}});
        level.updateStats(timeLeft, 140, d->chapterIndex, d->levelIndex);
        d->level = &level;
        d->highscore = highscore;
        return d;
    }

private:
    platform::ScopedListener m_sounds;
};

} // namespace endtest
