// The whole program started headless on a manual clock, as the executable starts it.
#include "GorvixApp.h"
#include "games/gorvix/resources/GorvixGlobals.h"
#include "games/gorvix/views/MainMenuView.h"
#include "mobile/components/spriteSheet/IFontDepot.h"
#include "mobile/gameEngines/sound/ISoundPlayer.h"
#include "mobile/gameEngines/sound/SoundEvent.h"
#include "platform/audio/FakeAudioBackend.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/ui/PopUpManager.h"
#include "platform/ui/StyleManager.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/ViewNavigator.h"
#include "support/AppBed.h"
#include <cstdio>

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

// Queues a press and a release of Escape, which these tests use as the Back key. Nothing reacts
// until the next runTurn reads SDL's queue, and the application acts on the release.
void pushBackKey() {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = SDLK_ESCAPE;
        e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
        SDL_PushEvent(&e);
    }
}

// Queues a window event such as SDL_WINDOWEVENT_MINIMIZED; like the key, it takes effect in the
// next runTurn.
void pushWindow(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    SDL_PushEvent(&e);
}

// NotStarted keeps the constructor from starting the program, so each test calls start() itself
// and can stop and start again on the same storage. TearDown stops it even when an assertion has
// ended the test early.
class AppTest : public ::testing::Test, public testsupport::AppBed {
protected:
    AppTest() : AppBed(NotStarted{}) {}
    void start() { AppBed::start(); }
    void TearDown() override { stop(); }

    bool playing(const std::string& file) const {
        for (const auto& p : audio->playing())
            if (p.sound && p.sound->asset() == file)
                return true;
        return false;
    }
    mobile::ISoundPlayer& sound() { return app->injector().get<mobile::ISoundPlayer>(); }
    // Goes straight to the stage and not through SDL's queue, so its effect can be checked without
    // running a turn.
    void touch() {
        runtime->stage().touchBegin(0, 5, 5);
        runtime->stage().touchEnd(0, 5, 5);
    }
};

} // namespace

TEST_F(AppTest, StartsWithItsBeansInOrderOnTheMainMenuWithMusic) {
    start();
    // The whole list is compared in order, so a bean added, dropped or moved fails here.
    EXPECT_EQ(app->injector().creationOrder(),
              (std::vector<std::string>{"scaler", "gameData", "soundPlayer", "actionsHandler",
                                        "rateApp", "sharedObject_rate"}));
    ASSERT_NE(app->navigator(), nullptr);
    EXPECT_NE(dynamic_cast<gorvix::MainMenuView*>(app->navigator()->activeView()), nullptr);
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
    // The flag is already set while the program is still in the background, not first on the
    // return.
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
    // With the 60 frames above this makes 153, or 2.55 s at 60 frames a second, just past the 2.5
    // s delay. Had the second return started the delay again, only 1.55 s of it would be over and
    // the resume would still be pending.
    runtime->stepFrames(93); // 2.55 s after the first return
    EXPECT_FALSE(app->application().soundResumePending());
    // The end of the delay starts no sound by itself; it only lets the next touch do so.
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
    // Taking nowMs off epochMs gives the epoch time at which the manual clock stood at zero, so
    // the expected date does not depend on how far the clock has moved since the start.
    EXPECT_EQ(first->get<std::string>(), std::to_string(clock.epochMs() - clock.nowMs()));
    stop();
    // One day in milliseconds, so a date written anew by the second start would differ from the
    // first.
    clock.advance(86'400'000);
    start();
    EXPECT_EQ(app->services().stores().open("gorvix").get("installDate"), first);
}

namespace {

// Screens that name their music, or none, as the real ones do.
template <const char* Music> class MusicView : public platform::View, public gorvix::IViewMusic {
public:
    std::string music() const override { return Music; }
};
// A string literal cannot be a template argument, so the names are arrays with static storage.
constexpr char THEME[] = "theme";
constexpr char BUBBLES[] = "bubbles";
constexpr char UNKNOWN[] = "no such sound";
// Does not implement IViewMusic, which asks for silence. That differs from UNKNOWN, where a name
// is given but not found and the current music stays.
class SilentView : public platform::View {};

struct MusicRecord {
    std::string file;
    platform::ChannelHandle channel;
};

} // namespace

TEST_F(AppTest, MusicFollowsTheScreensWithoutRestarts) {
    start();
    auto* nav = app->navigator();
    // A channel handle stands for one playback, so an equal handle after a change of screen shows
    // that the theme was neither stopped nor started again. The result is empty when the theme is
    // not playing.
    auto themeChannel = [&] {
        for (const auto& p : audio->playing())
            if (p.sound && p.sound->asset() == "sounds/theme.ogg")
                return std::optional<platform::ChannelHandle>(p.channel);
        return std::optional<platform::ChannelHandle>();
    };
    auto first = themeChannel();
    ASSERT_TRUE(first);
    // Navigation requests are only queued, so frames have to run before a push or pop can be seen.
    auto step = [&] { runtime->stepFrames(2); };

    nav->pushView(platform::viewClass<MusicView<THEME>>("ChapterSelectView"));
    step();
    EXPECT_EQ(themeChannel(), first) << "the same music plays on without a restart";

    nav->pushView(platform::viewClass<MusicView<UNKNOWN>>("Odd"));
    step();
    EXPECT_EQ(themeChannel(), first) << "a name the catalogue lacks keeps the music";

    nav->pushView(platform::viewClass<SilentView>("GameScreenView"));
    step();
    EXPECT_FALSE(themeChannel());
    EXPECT_TRUE(app->application().currentMusic().empty());

    nav->pushView(platform::viewClass<MusicView<BUBBLES>>("PauseView"));
    step();
    EXPECT_TRUE(playing("sounds/bubbles.ogg"));
    nav->pushView(platform::viewClass<MusicView<BUBBLES>>("SettingsView"));
    step();
    EXPECT_TRUE(playing("sounds/bubbles.ogg"));
    // The stack is now the main menu, ChapterSelectView, Odd, GameScreenView, PauseView and
    // SettingsView, so two pops uncover GameScreenView. The step between them matters: a pop asked
    // for while another is pending is ignored.
    nav->popView();
    step();
    nav->popView();
    step();
    EXPECT_FALSE(playing("sounds/bubbles.ogg")) << "back on the game screen: silence";
}

TEST_F(AppTest, ScreenSoundsStopWhenTheirScreenGoesButClicksPlayOn) {
    start();
    auto* nav = app->navigator();
    nav->pushView(platform::viewClass<SilentView>("LevelFailView"));
    runtime->stepFrames(2);
    auto& shared = app->services().shared();
    shared.dispatchEvent(
        mobile::SoundEvent(mobile::SoundEvent::PLAY_SOUND, std::string("kivo_whine01")));
    shared.dispatchEvent(mobile::SoundEvent(mobile::SoundEvent::CLICK_SOUND, std::string("click")));
    ASSERT_TRUE(playing("sounds/kivo_whine01.ogg"));
    // Set by hand so that the last check proves something; a flag that was false all along would
    // pass it too.
    gorvix::GorvixGlobals::setRestoredFromBackground(true);
    nav->popView();
    runtime->stepFrames(2);
    EXPECT_FALSE(playing("sounds/kivo_whine01.ogg"));
    EXPECT_TRUE(playing("sounds/click.ogg"));
    EXPECT_FALSE(gorvix::GorvixGlobals::restoredFromBackground()) << "cleared on a removal";
}

TEST_F(AppTest, BackKeyOnTheMainMenuClosesAPopupAndStays) {
    start();
    auto popup = std::make_unique<platform::Sprite>();
    popup->graphics().beginFill(0xFFFFFF);
    popup->graphics().drawRect(0, 0, 100, 100);
    // The manager takes the popup over, so the raw pointer is good only until removePopUp, which
    // the listener below calls.
    auto* raw = app->ui().popUps().addPopUp(std::move(popup), nullptr, true);
    // The popup closes itself on the back key, as the game's popups do.
    raw->addEventListener(platform::KeyboardEvent::KEY_UP,
                          [&](platform::Event&) { app->ui().popUps().removePopUp(raw); });
    runtime->stepFrames(1);
    // The popup's listener gets this release and closes it, while the main menu underneath must
    // neither change nor let the program quit.
    pushBackKey();
    runtime->runTurn();
    runtime->stepFrames(1);
    EXPECT_FALSE(runtime->quitRequested());
    EXPECT_NE(dynamic_cast<gorvix::MainMenuView*>(app->navigator()->activeView()), nullptr);
    EXPECT_EQ(app->ui().popUps().modalCount(), 0);

    // The same key with no popup reaches the navigator, which cannot pop its first view and
    // returns false. The default is then not prevented, and the runtime quits.
    pushBackKey();
    runtime->runTurn();
    EXPECT_TRUE(runtime->quitRequested()) << "without a popup, Back on the first screen quits";
}

TEST_F(AppTest, LooksComeFromTheStyleSheetAndTypedTextReachesTheFocusedField) {
    start();
    auto& styles = app->ui().styles();
    EXPECT_TRUE(styles.hasSelector("font-counter"));
    EXPECT_NE(platform::styleAny<std::shared_ptr<const mobile::IFontDepot>>(
                  styles.find("font-counter", "fontDepot")),
              nullptr);
    EXPECT_TRUE(platform::styleClass(styles.find("button-fx-on", "skinClass")));

    auto* field = runtime->stage().addChild(std::make_unique<platform::TextInput>());
    // Typed text goes to the field that has the focus, so without this the event would not reach
    // it.
    runtime->stage().setFocus(field);
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The text is UTF-8, three bytes for two characters, which shows that a character of several
    // bytes arrives whole. snprintf keeps the copy within the event's fixed array and ends it with
    // a zero.
    std::snprintf(e.text.text, sizeof e.text.text, "%s", "K\xC3\xBC");
    SDL_PushEvent(&e);
    runtime->runTurn();
    EXPECT_EQ(field->text(), "K\xC3\xBC");
    runtime->stage().removeChild(field);
}
