// The whole program as ./run starts it, with a window, on a manual clock, its sound mixed by the
// real mixer into a capture instead of a sound card: the tests listen to what a player hears.
#include "GorvixApp.h"
#include "games/gorvix/data/IChapter.h"
#include "games/gorvix/data/IGameData.h"
#include "games/gorvix/model/MyWorld.h"
#include "games/gorvix/resources/GorvixGlobals.h"
#include "games/gorvix/views/GameScreenView.h"
#include "games/gorvix/views/MainMenuView.h"
#include "games/gorvix/views/PlayWorld.h"
#include "games/gorvix/views/ViewData.h"
#include "platform/audio/SdlMixerAudioBackend.h"
#include "platform/display/Stage.h"
#include "platform/ui/ViewNavigator.h"
#include "support/StorageTestDir.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

namespace {

/// Louder than this is heard; the theme and the effects are far above it.
constexpr double AUDIBLE = 0.01;

std::string file(const std::string& sound) {
    return "sounds/" + sound + ".ogg";
}

class Listening : public ::testing::Test {
protected:
    testsupport::StorageTestDir dir;
    platform::ManualClock clock{0, 1'800'000'000'000};
    std::unique_ptr<platform::Runtime> runtime;
    std::unique_ptr<GorvixApp> app;
    platform::AudioCapture* capture = nullptr;
    /// Clock time at which the app was started.
    std::int64_t started = 0;

    void start() {
        gorvix::GorvixGlobals::reset();
        // A real window, on SDL's dummy video driver: making its renderer hides and shows the
        // window as on a desktop, with no GL stack to load (and leak) in every test.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        platform::RuntimeOptions options;
        options.clock = &clock;
        options.width = 800;
        options.height = 480;
        platform::Paths paths;
        paths.assets = GORVIX_SOURCE_ASSETS;
        paths.data = dir.path();
        paths.settingsFile = dir / "settings.json";
        options.paths = paths;
        options.settings = platform::Settings::load(paths.assets / "settings.default.json", {});
        runtime = std::make_unique<platform::Runtime>(options);
        platform::SdlMixerAudioBackend::Options audio;
        audio.capture = true;
        auto backend = std::make_unique<platform::SdlMixerAudioBackend>(runtime->scheduler(),
                                                                        paths.assets, audio);
        capture = backend->capture();
        ASSERT_NE(capture, nullptr) << "the mixer could not be opened on the capture";
        GorvixApp::Options appOptions;
        appOptions.services.audio = std::move(backend);
        appOptions.services.seed = 1;
        started = clock.nowMs();
        app = std::make_unique<GorvixApp>(*runtime, std::move(appOptions));
    }
    void stop() {
        app.reset();
        runtime.reset();
        capture = nullptr;
    }
    void TearDown() override {
        stop();
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        gorvix::GorvixGlobals::reset();
    }

    std::int64_t now() const { return clock.nowMs(); }
    /// Runs the loop for `ms` of the clock, in frames, the capture keeping up also while the
    /// app is in the background and draws no frames.
    void run(double ms) {
        double end = clock.exactNowMs() + ms;
        while (clock.exactNowMs() < end) {
            runtime->stepFrame();
            capture->advanceTo(now());
        }
    }
    /// Runs until the predicate holds, for at most `ms`.
    template <class F> bool runUntil(F done, double ms) {
        double end = clock.exactNowMs() + ms;
        while (!done() && clock.exactNowMs() < end)
            run(1);
        return done();
    }
    double loudness(const std::string& sound, std::int64_t from, std::int64_t to) const {
        return capture->rms(file(sound), from, to);
    }
    /// Every second of [from, to) has the sound in it.
    void expectEverySecond(const std::string& sound, std::int64_t from, std::int64_t to) const {
        for (std::int64_t t = from; t + 1000 <= to; t += 1000)
            EXPECT_GT(loudness(sound, t, t + 1000), AUDIBLE)
                << sound << " in the second from " << t - started << " ms";
    }

    platform::ViewNavigator& nav() { return *app->navigator(); }
    gorvix::IGameData& gameData() { return app->injector().get<gorvix::IGameData>(); }
    void push(const std::string& screen, std::any data = {}) {
        const platform::ViewClass* cls = nav().findViewClass(screen);
        ASSERT_NE(cls, nullptr) << screen;
        nav().pushView(*cls, std::move(data));
    }
    void windowEvent(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        e.window.windowID = SDL_GetWindowID(runtime->window());
        SDL_PushEvent(&e);
    }
    void key(SDL_Keycode code) {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event e{};
            e.type = type;
            e.key.keysym.sym = code;
            e.key.keysym.scancode = SDL_GetScancodeFromKey(code);
            SDL_PushEvent(&e);
            run(20);
        }
    }
    void touch() {
        runtime->stage().touchBegin(0, 2, 2);
        runtime->stage().touchEnd(0, 2, 2);
    }

    /// Opens level 2 of the first chapter on the game screen, as the level select does, and
    /// waits for the play to start.
    gorvix::MyWorld& openLevel2() {
        auto data = std::make_shared<gorvix::GameScreenData>();
        data->chapter = &gameData().chapter(0);
        data->levelIndex = 1;
        data->globalIndex = 1;
        push("GameScreenView", std::any(gorvix::GameScreenDataPtr(data)));
        gorvix::GameScreenView* screen = nullptr;
        runUntil(
            [&] {
                screen = dynamic_cast<gorvix::GameScreenView*>(nav().activeView());
                return screen && screen->world().world().gameState() == "playing";
            },
            5000);
        EXPECT_NE(screen, nullptr) << "the game screen opened";
        return screen->world().world();
    }
};

TEST_F(Listening, MainMenuPlaysTheThemeWithinASecondAndKeepsPlaying) {
    start();
    run(12'000);
    EXPECT_GT(loudness("theme", started, started + 1000), AUDIBLE) << "heard in the first second";
    expectEverySecond("theme", started, started + 12'000);
    EXPECT_GT(capture->rms(started + 11'000, started + 12'000), AUDIBLE) << "the whole mix";
    EXPECT_LT(loudness("bubbles", started, now()), AUDIBLE);
}

TEST_F(Listening, EachScreenPlaysItsOwnLoopAndTheMenusKeepTheTheme) {
    struct Case {
        const char* screen;
        std::string music; // empty: the app music stops
        enum { NONE, CHAPTER, WON_LEVEL } data = NONE;
    };
    const Case cases[] = {
        {"ChapterSelectView", "theme"},
        {"LevelSelectView", "theme", Case::CHAPTER},
        {"TrailerView", "theme"},
        {"CreditsView", "theme"},
        {"FinalScreenView", "theme"},
        {"SettingsView", "bubbles"},
        {"ControlsOptionsView", "bubbles"},
        {"HowToPlayView", ""},
        {"LevelFailView", ""},
        {"LevelCompleteView", "", Case::WON_LEVEL},
        {"IncentivesView", ""},
    };
    start();
    run(1000);
    auto onMenu = [&] { return dynamic_cast<gorvix::MainMenuView*>(nav().activeView()); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        gorvix::IChapter& chapter = gameData().chapter(0);
        if (c.data == Case::CHAPTER) {
            push(c.screen, std::any(gorvix::LevelSelectData{&chapter, 0}));
        } else if (c.data == Case::WON_LEVEL) {
            auto won = std::make_shared<gorvix::GameScreenData>();
            won->chapter = &chapter;
            won->level = &chapter.level(0);
            won->highscore = false;
            push(c.screen, std::any(gorvix::GameScreenDataPtr(won)));
        } else {
            push(c.screen);
        }
        run(300);
        std::int64_t from = now();
        run(1500);
        EXPECT_EQ(loudness("theme", from, now()) > AUDIBLE, c.music == "theme");
        EXPECT_EQ(loudness("bubbles", from, now()) > AUDIBLE, c.music == "bubbles");
        for (int i = 0; i < 3 && !onMenu(); ++i) {
            nav().popView();
            run(100);
        }
        ASSERT_TRUE(onMenu());
        run(200);
        from = now();
        run(700);
        EXPECT_GT(loudness("theme", from, now()), AUDIBLE) << "back on the main menu";
    }
}

TEST_F(Listening, TheEndScreensAreHeardAndAScreensSoundEndsWithIt) {
    start();
    run(1000);
    gorvix::IChapter& chapter = gameData().chapter(0);
    auto won = std::make_shared<gorvix::GameScreenData>();
    won->chapter = &chapter;
    won->level = &chapter.level(0);
    won->highscore = false;
    std::int64_t complete = now();
    push("LevelCompleteView", std::any(gorvix::GameScreenDataPtr(won)));
    run(6000);
    for (const char* sound : {"whoosh", "victory", "score_tick"})
        EXPECT_GT(loudness(sound, complete, now()), AUDIBLE) << sound;
    nav().popToFirstView();
    run(500);

    // The failed screen's whine is one of the dog's; it is cut when the screen goes.
    std::int64_t failed = now();
    push("LevelFailView", std::any(&chapter.level(0)));
    run(150);
    std::vector<std::string> whines;
    for (const std::string& heard : capture->heard(failed, now()))
        if (heard.find("kivo_whine") != std::string::npos)
            whines.push_back(heard);
    ASSERT_EQ(whines.size(), 1u);
    nav().popView();
    run(100);
    std::int64_t gone = now();
    run(1500);
    EXPECT_EQ(capture->rms(whines[0], gone, now()), 0.0);
}

TEST_F(Listening, TheGameHasNoAppMusicButItsSoundsAreHeardWhenTheyHappen) {
    start();
    run(500);
    gorvix::MyWorld& world = openLevel2();
    run(500);
    std::int64_t playing = now();
    run(1000);
    EXPECT_LT(loudness("theme", playing, now()), AUDIBLE) << "the app music stopped";
    EXPECT_GT(loudness("bk_wind", playing, now()), AUDIBLE) << "the level's ambience";
    EXPECT_LT(loudness("sand", playing, now()), AUDIBLE) << "nothing dug yet";

    // Down: the dog digs the sand below it.
    std::int64_t dig = now();
    key(SDLK_DOWN);
    run(300);
    EXPECT_GT(loudness("sand", dig, dig + 150), AUDIBLE);

    // Right along the row under the boulders: the first one falls into the dug cell.
    std::int64_t before = now();
    EXPECT_LT(loudness("fall", playing, before), AUDIBLE);
    for (int i = 0; i < 6; ++i) {
        key(SDLK_RIGHT);
        run(250);
    }
    EXPECT_GT(loudness("fall", before, now()), AUDIBLE) << "a boulder fell";

    // The countdown ticks in its last 20 seconds, the first tick at the second it shows 20.
    // The long wait before is passed as a stalled machine would: one frame a second.
    while (world.gameState() == "playing" && world.timeLeft() > 23) {
        clock.advance(1000);
        run(1);
    }
    ASSERT_TRUE(runUntil([&] { return world.timeLeft() <= 21; }, 3000))
        << world.gameState() << " " << world.timeLeft();
    std::int64_t quiet = now();
    ASSERT_TRUE(runUntil([&] { return world.timeLeft() <= 20; }, 2000));
    std::int64_t tick = now();
    run(400);
    EXPECT_LT(loudness("tik", quiet, tick - 50) + loudness("tok", quiet, tick - 50), AUDIBLE);
    EXPECT_GT(loudness("tik", tick - 20, tick + 200), AUDIBLE);
}

TEST_F(Listening, PauseAndSettingsPlayBubblesOverTheSilencedWorld) {
    start();
    run(500);
    openLevel2();
    run(500);
    key(SDLK_ESCAPE); // back pauses the play
    run(500);
    std::int64_t paused = now();
    run(1500);
    EXPECT_GT(loudness("bubbles", paused, now()), AUDIBLE) << "pause";
    EXPECT_LT(loudness("theme", paused, now()), AUDIBLE);
    for (const char* ambience : {"bk_wind", "bk_water", "bk_waterdrip", "bk_lava"})
        EXPECT_LT(loudness(ambience, paused, now()), AUDIBLE) << ambience << " is muted";

    push("SettingsView");
    run(300);
    std::int64_t settings = now();
    run(1500);
    EXPECT_GT(loudness("bubbles", settings, now()), AUDIBLE) << "settings";
}

TEST_F(Listening, TurningASettingOffSilencesItsSoundsAtOnceAndAfterARestart) {
    struct Case {
        const char* setting;
        const char* silenced; // the theme (with the other music) or the dig; the other stays
    };
    for (const Case& c : {Case{"music", "theme"}, Case{"fx", "sand"}}) {
        SCOPED_TRACE(c.setting);
        auto set = [&](bool on) {
            if (std::string(c.setting) == "music")
                gameData().setMusic(on);
            else
                gameData().setFx(on);
        };
        // The menu's theme, then a dig on level 2: one music and one effect to listen for.
        auto listen = [&](bool settingOn) {
            auto expected = [&](const char* sound) {
                return settingOn || std::string(c.silenced) != sound;
            };
            std::int64_t menu = now();
            run(1000);
            EXPECT_EQ(loudness("theme", menu, now()) > AUDIBLE, expected("theme")) << "theme";
            openLevel2();
            run(300);
            std::int64_t game = now();
            run(500);
            EXPECT_EQ(loudness("bk_wind", game, now()) > AUDIBLE, expected("theme")) << "ambience";
            std::int64_t dig = now();
            key(SDLK_DOWN);
            run(300);
            EXPECT_EQ(loudness("sand", dig, now()) > AUDIBLE, expected("sand")) << "dig";
            nav().popToFirstView();
            run(300);
        };

        start();
        run(500);
        set(false);
        run(100);
        std::int64_t off = now();
        run(500);
        if (std::string(c.silenced) == "theme") {
            EXPECT_LT(loudness("theme", off, now()), AUDIBLE) << "at once";
        }
        listen(false);
        stop();

        start(); // the setting was kept
        run(500);
        listen(false);
        set(true);
        run(200);
        listen(true);
        stop();
    }
}

TEST_F(Listening, TheBackgroundSilencesEverythingUntilATouchAfterTheGate) {
    start();
    run(2000);
    ASSERT_GT(loudness("theme", now() - 1000, now()), AUDIBLE);

    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    run(100);
    std::int64_t away = now();
    run(3000);
    EXPECT_EQ(capture->rms(away, now()), 0.0) << "nothing at all in the background";

    windowEvent(SDL_WINDOWEVENT_RESTORED);
    run(100);
    std::int64_t back = now();
    run(1000);
    touch(); // too early: 1 s after coming back
    run(1000);
    EXPECT_EQ(capture->rms(back, now()), 0.0) << "still silent after a touch within the gate";

    run(700); // 2.7 s after coming back
    std::int64_t touched = now();
    touch();
    run(1000);
    EXPECT_GT(loudness("theme", touched, now()), AUDIBLE) << "the touch after the gate resumes";
}

} // namespace
