// The whole program started headless on a manual clock, as the executable starts it.
#include "GorvixApp.h"
#include "games/gorvix/resources/GorvixGlobals.h"
#include "games/gorvix/views/StandInMainMenuView.h"
#include "mobile/gameEngines/sound/ISoundPlayer.h"
#include "mobile/gameEngines/sound/SoundEvent.h"
#include "platform/audio/FakeAudioBackend.h"
#include "platform/display/Stage.h"
#include "support/StorageTestDir.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

void pushWindow(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    SDL_PushEvent(&e);
}

class AppTest : public ::testing::Test {
protected:
    testsupport::StorageTestDir dir;
    platform::ManualClock clock{0, 1'800'000'000'000};
    std::unique_ptr<platform::Runtime> runtime;
    platform::FakeAudioBackend* audio = nullptr;
    std::unique_ptr<GorvixApp> app;

    void start() {
        platform::RuntimeOptions options;
        options.headless = true;
        options.clock = &clock;
        platform::Paths paths;
        paths.assets = GORVIX_SOURCE_ASSETS;
        paths.data = dir.path();
        paths.settingsFile = dir / "settings.json";
        options.paths = paths;
        options.settings = platform::Settings::load(paths.assets / "settings.default.json", {});
        runtime = std::make_unique<platform::Runtime>(options);
        GorvixApp::Options appOptions;
        auto fake = std::make_unique<platform::FakeAudioBackend>(runtime->scheduler());
        audio = fake.get();
        appOptions.services.audio = std::move(fake);
        appOptions.services.seed = 1;
        app = std::make_unique<GorvixApp>(*runtime, std::move(appOptions));
        runtime->stepFrames(3);
    }
    void stop() {
        app.reset();
        runtime.reset();
    }
    void TearDown() override { stop(); }

    bool playing(const std::string& file) const {
        for (const auto& p : audio->playing())
            if (p.sound && p.sound->asset() == file)
                return true;
        return false;
    }
    mobile::ISoundPlayer& sound() { return app->injector().get<mobile::ISoundPlayer>(); }
    void touch() {
        runtime->stage().touchBegin(0, 5, 5);
        runtime->stage().touchEnd(0, 5, 5);
    }
};

} // namespace

TEST_F(AppTest, StartsWithItsBeansInOrderOnTheMainMenuWithMusic) {
    start();
    EXPECT_EQ(app->injector().creationOrder(),
              (std::vector<std::string>{"scaler", "gameData", "soundPlayer", "actionsHandler",
                                        "rateApp", "sharedObject_rate"}));
    ASSERT_NE(app->navigator(), nullptr);
    EXPECT_NE(dynamic_cast<gorvix::StandInMainMenuView*>(app->navigator()->activeView()), nullptr);
    EXPECT_EQ(app->application().currentMusic().name(), "theme");
    EXPECT_TRUE(playing("sounds/theme.ogg"));

    // A sound request from any screen plays once on the screen-sound channel.
    app->services().shared().dispatchEvent(
        mobile::SoundEvent(mobile::SoundEvent::PLAY_SOUND, std::string("click")));
    EXPECT_TRUE(playing("sounds/click.ogg"));
}

TEST_F(AppTest, SoundStaysHeldAfterTheBackgroundUntilALateTouch) {
    start();
    pushWindow(SDL_WINDOWEVENT_MINIMIZED);
    runtime->runTurn();
    EXPECT_FALSE(gorvix::GorvixGlobals::applicationActive);
    EXPECT_TRUE(gorvix::GorvixGlobals::restoredFromBackground());
    EXPECT_TRUE(sound().isSoundStopped());

    pushWindow(SDL_WINDOWEVENT_RESTORED);
    runtime->runTurn();
    EXPECT_TRUE(gorvix::GorvixGlobals::applicationActive);
    EXPECT_TRUE(app->application().soundResumePending());
    runtime->stepFrames(60); // one second on
    touch();
    EXPECT_TRUE(sound().isSoundStopped()) << "a touch within 2.5 s resumes nothing";
    // A second trip within the delay starts no second delay.
    pushWindow(SDL_WINDOWEVENT_MINIMIZED);
    runtime->runTurn();
    pushWindow(SDL_WINDOWEVENT_RESTORED);
    runtime->runTurn();
    runtime->stepFrames(93); // 2.55 s after the first return
    EXPECT_FALSE(app->application().soundResumePending());
    EXPECT_TRUE(sound().isSoundStopped());
    touch();
    EXPECT_FALSE(sound().isSoundStopped());
    EXPECT_TRUE(playing("sounds/theme.ogg"));
}

TEST_F(AppTest, TheInstallDateIsWrittenOnceAndKept) {
    start();
    auto& store = app->services().stores().open("gorvix");
    auto first = store.get("installDate");
    ASSERT_TRUE(first && first->is_string());
    EXPECT_EQ(first->get<std::string>(), std::to_string(clock.epochMs() - clock.nowMs()));
    stop();
    clock.advance(86'400'000);
    start();
    EXPECT_EQ(app->services().stores().open("gorvix").get("installDate"), first);
}
