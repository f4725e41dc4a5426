#pragma once

// A headless stage for unit tests of the screens around a level's end: the shipped levels,
// pictures and style sheet, a bean container with a settable scaler, a recording sound player
// and a scripted rate controller (the program's own decides by plays counted over days), and a
// navigator whose first screen stands for the game screen and records what each popped screen
// left for it. Frames are stepped by hand on a manual clock. The end screens in the whole
// program are played through in tests/scenarios.

#include "games/gorvix/beans/IRateAppController.h"
#include "games/gorvix/data/BitmapFonts.h"
#include "games/gorvix/data/GorvixData.h"
#include "games/gorvix/data/IChapter.h"
#include "games/gorvix/data/ILevel.h"
#include "games/gorvix/resources/GorvixGlobals.h"
#include "games/gorvix/resources/GorvixStyles.h"
#include "games/gorvix/views/EndScreenKit.h"
#include "games/gorvix/views/LevelCompleteView.h"
#include "games/gorvix/views/ViewData.h"
#include "mobile/gameEngines/sound/ISoundPlayer.h"
#include "mobile/gameEngines/sound/SoundEvent.h"
#include "mobile/lib/PictureLibrary.h"
#include "mobile/util/IScaler.h"
#include "platform/display/TextureCache.h"
#include "platform/inject/Injector.h"
#include "platform/storage/PackagedFiles.h"
#include "platform/ui/ViewNavigatorApplication.h"
#include "support/GameDataTestBed.h"
#include "support/RecordingSoundPlayer.h"
#include "support/UiHarness.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace endtest {

/// Ratios and density class fixed by the test.
class SettableScaler : public mobile::IScaler {
public:
    double ratio = 1;
    double dpi = 160;
    double ratioX() const override { return ratio; }
    double ratioY() const override { return ratio; }
    double ratioMax() const override { return ratio; }
    double ratioMin() const override { return ratio; }
    double maxSize() const override { return 800 * ratio; }
    double ratioDPI() const override { return 1; }
    double width() const override { return 800 * ratio; }
    double height() const override { return 480 * ratio; }
    double diagonalInches() const override { return 5; }
    double applicationDPI() const override { return dpi; }
};

/// Answers what the test says and counts the asks.
class ScriptedRate : public gorvix::IRateAppController {
public:
    bool answer = false;
    int asked = 0;
    bool showRateAppPopup() override {
        ++asked;
        return answer;
    }
};

struct EndScreensTestBed {
    testsupport::GameDataTestBed data;
    platform::Injector injector{data.shared};
    platform::TextureCache textures{GORVIX_SOURCE_ASSETS};
    mobile::PictureLibrary pictures{textures};
    std::unique_ptr<uitest::UiHarness> h;
    std::unique_ptr<platform::PackagedFiles> files;
    std::unique_ptr<gorvix::GorvixData> gameData;
    platform::ViewNavigatorApplication* app = nullptr;
    platform::ViewNavigator* nav = nullptr;
    /// What the screen below found left for it each time it came back.
    std::vector<std::any> returns;
    /// Sounds asked for by name on the shared dispatcher.
    std::vector<std::string> soundRequests;
    platform::ScopedListener soundListener;

    EndScreensTestBed() {
        gorvix::GorvixGlobals::reset();
        gorvix::LevelCompleteView::s_levelsCompleted_Ads = 0;
        injector.declare<SettableScaler, mobile::IScaler>(
            "scaler", [] { return std::make_unique<SettableScaler>(); });
        injector.declare<RecordingSoundPlayer, mobile::ISoundPlayer>(
            "soundPlayer", [] { return std::make_unique<RecordingSoundPlayer>(); });
        injector.declare<ScriptedRate, gorvix::IRateAppController>(
            "rateApp", [] { return std::make_unique<ScriptedRate>(); });
        injector.build();
        h = std::make_unique<uitest::UiHarness>(&textures, &injector);
        h->ui->setPictureResolver(pictures.resolver());
        files = std::make_unique<platform::PackagedFiles>(GORVIX_SOURCE_ASSETS, h->scheduler);
        // The shipped style sheet, read as the application reads it.
        gorvix::GorvixStyles::load(h->ui->styles(), *files,
                                   std::make_shared<gorvix::BitmapFonts>(textures));
        gameData = std::make_unique<gorvix::GorvixData>(
            *data.stores, data.shared, gorvix::GorvixData::readDeclaration(*files), "1.0.0");
        gameData->postConstruct();
        soundListener = platform::ScopedListener(
            data.shared, mobile::SoundEvent::PLAY_SOUND, [this](platform::Event& e) {
                auto& request = static_cast<mobile::SoundEvent&>(e);
                if (auto* name = std::get_if<std::string>(&request.sound()))
                    soundRequests.push_back(*name);
                else
                    soundRequests.push_back("<list>");
            });
        app = h->stage.addChild(
            std::make_unique<platform::ViewNavigatorApplication>(platform::ViewClass{
                "game", [this] {
                    auto game = std::make_unique<platform::View>();
                    game->setName("game");
                    game->addEventListener(platform::UIComponent::ADD, [this](platform::Event&) {
                        returns.push_back(nav ? nav->poppedViewReturnedObject() : std::any());
                    });
                    return game;
                }}));
        nav = app->navigator();
        frame();
        gorvix::EndScreenKit::registerViews(*nav);
        returns.clear();
    }
    ~EndScreensTestBed() {
        soundListener.reset();
        h->stage.removeChildren();
        h->frame();
        h.reset();
        gorvix::GorvixGlobals::reset();
    }

    SettableScaler& scaler() { return injector.get<SettableScaler>(); }
    RecordingSoundPlayer& sound() { return injector.get<RecordingSoundPlayer>(); }
    ScriptedRate& rate() { return injector.get<ScriptedRate>(); }

    /// A level of the shipped game by its number, won with `timeLeft` seconds left.
    gorvix::ILevel& wonLevel(std::uint32_t number, std::uint32_t timeLeft, std::uint32_t score,
                             bool* highscore = nullptr) {
        std::uint32_t chapter = (number - 1) / 20, index = (number - 1) % 20;
        gorvix::ILevel& level = gameData->chapter(chapter).level(index);
        level.load();
        level.parseJSON(
            nlohmann::json{{"time1M", 55}, {"time2M", 30}, {"time3M", 12}, {"timeMax", 55}});
        bool record = level.updateStats(timeLeft, score, chapter, index);
        if (highscore)
            *highscore = record;
        return level;
    }
    /// The game screen's data for a won level.
    gorvix::GameScreenDataPtr winData(std::uint32_t number, bool highscore,
                                      std::uint32_t timeLeft = 140) {
        auto d = std::make_shared<gorvix::GameScreenData>();
        d->chapterIndex = (number - 1) / 20;
        d->levelIndex = (number - 1) % 20;
        d->chapter = &gameData->chapter(d->chapterIndex);
        d->globalIndex = number - 1;
        d->level = &wonLevel(number, timeLeft, 140);
        d->highscore = highscore;
        return d;
    }

    /// Pushes a screen by its registered name and lets it come on.
    template <class V> V* open(const std::string& name, std::any with, int settle = 2) {
        nav->pushView(*nav->findViewClass(name), std::move(with));
        frames(settle);
        return dynamic_cast<V*>(nav->activeView());
    }
    platform::View* active() const { return nav->activeView(); }

    void frame() {
        h->scheduler.runDue();
        h->frame();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            frame();
    }
    /// Frames for `ms` of clock time.
    void run(double ms) {
        int n = int(ms / platform::Scheduler::FRAME_MS) + 1;
        frames(n);
    }
    void tapOn(const platform::DisplayObject& o) {
        platform::Rect b = o.getBounds(&h->stage);
        h->tap(b.x + b.width / 2, b.y + b.height / 2);
    }
    /// The app goes to the background and comes back, as the shell reports it.
    void toBackgroundAndBack() {
        gorvix::GorvixGlobals::applicationActive = false;
        gorvix::GorvixGlobals::setRestoredFromBackground(true);
        nav->deactivateView();
        frames(2);
        gorvix::GorvixGlobals::applicationActive = true;
        nav->activateView();
        frames(2);
    }
    /// The action the screen below was left with last; empty when nothing.
    std::string lastAction() const {
        if (returns.empty())
            return "<not back>";
        const auto* a = gorvix::viewDataAs<gorvix::ViewAction>(returns.back());
        return a ? a->action : std::string();
    }
    int stopsOf(const std::string& component, const std::string& id) {
        return int(std::count_if(sound().calls.begin(), sound().calls.end(), [&](const auto& c) {
            return c.kind == RecordingSoundPlayer::Call::Kind::StopFX && c.component == component &&
                   c.id == id;
        }));
    }
    int playsOf(const std::string& component, const std::string& id) {
        return int(std::count_if(sound().calls.begin(), sound().calls.end(), [&](const auto& c) {
            return c.kind == RecordingSoundPlayer::Call::Kind::PlayFX && c.component == component &&
                   c.id == id;
        }));
    }
};

} // namespace endtest
