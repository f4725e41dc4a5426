// The runtime's loop driven headless on a manual clock, with input sent as SDL events the way
// the window would deliver them.
#include "platform/app/Runtime.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Renderer.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"
#include "platform/display/TouchEvent.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using namespace platform;

namespace {
// The clock is only borrowed and must outlive the runtime, so the tests declare it first.
RuntimeOptions headlessOn(ManualClock& clock, Settings settings = {}) {
    RuntimeOptions o;
    o.headless = true;
    o.clock = &clock;
    o.settings = std::move(settings);
    return o;
}

/// A real (offscreen) window with the default, software renderer; a GL driver loaded under the
/// sanitizers leaks on exit, so the accelerated one is left out.
RuntimeOptions windowedOn(ManualClock& clock, int width, int height) {
    RuntimeOptions o = headlessOn(clock);
    // A window is wanted here, but time still comes from the manual clock, so frames are stepped
    // as in the headless tests.
    o.headless = false;
    o.width = width;
    o.height = height;
    return o;
}

// SDL copies the event, so a caller may change its own and push it again. It returns 1 only when
// the event was queued. A failed assertion here leaves this helper, not the test that called it.
void push(SDL_Event e) {
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

void pushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union: motion and button events keep their coordinates in different members,
    // so the type decides which one is filled.
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    push(e);
}

// The scan code matters to few callers, so it is unknown unless given.
void pushKey(Uint32 type, SDL_Keycode sym, SDL_Scancode scan = SDL_SCANCODE_UNKNOWN) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = scan;
    push(e);
}

void pushWindow(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    push(e);
}

/// The runtime with a 100 x 40 button at (200, 100) whose events are logged.
struct LoopFixture : testing::Test {
    // Comes before the runtime, which holds its address.
    ManualClock clock;
    Runtime runtime{headlessOn(clock)};
    Sprite* button = nullptr;
    std::vector<std::string> log;
    Point lastLocal;
    EventDispatcher* lastTarget = nullptr;

    void SetUp() override {
        // The SDL queue is shared by the whole process, so events left by an earlier test would
        // otherwise reach this runtime in its first turn.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        auto b = std::make_unique<Sprite>();
        b->setName("button");
        b->setPosition(200, 100);
        // The filled rectangle is what the pointer can hit; positions inside it are local to the
        // button's corner.
        b->graphics().beginFill(0xFFFFFF);
        b->graphics().drawRect(0, 0, 100, 40);
        // The stage owns the sprite from here on; the raw pointer is for the tests.
        button = runtime.stage().addChild(std::move(b));
        for (const char* type : {TouchEvent::TOUCH_BEGIN, TouchEvent::TOUCH_END,
                                 TouchEvent::TOUCH_TAP, MouseEvent::CLICK})
            button->addEventListener(type, [this](Event& e) {
                log.push_back(e.type());
                // Each event overwrites the target and point, so after a click they describe the
                // click itself.
                lastTarget = e.target();
                if (auto* t = dynamic_cast<TouchEvent*>(&e))
                    lastLocal = {t->localX, t->localY};
                if (auto* m = dynamic_cast<MouseEvent*>(&e))
                    lastLocal = {m->localX, m->localY};
            });
    }
};
} // namespace

TEST_F(LoopFixture, FramesComeFromTheClockAtSixtyPerSecond) {
    int enterFrames = 0;
    runtime.stage().addEventListener(Event::ENTER_FRAME, [&](Event&) { ++enterFrames; });
    int rendersPrepared = 0;
    runtime.setBeforeRender([&] {
        // The hook runs after the frame's enterFrame.
        EXPECT_EQ(rendersPrepared + 1, enterFrames);
        ++rendersPrepared;
    });
    runtime.stepFrames(3);
    EXPECT_EQ(enterFrames, 3);
    EXPECT_EQ(runtime.scheduler().frameCount(), 3u);
    EXPECT_EQ(rendersPrepared, 3);

    // Turns between frames draw nothing.
    clock.advance(5);
    runtime.runTurn();
    EXPECT_EQ(enterFrames, 3);

    // After a stall the missed frames are skipped, not run in a burst.
    clock.advance(500);
    runtime.runTurn();
    runtime.runTurn();
    EXPECT_EQ(enterFrames, 4);
    runtime.stepFrame();
    EXPECT_EQ(enterFrames, 5);
    // Three stepped, one after the stall and one more stepped.
    EXPECT_EQ(runtime.framesDrawn(), 5u);
}

TEST_F(LoopFixture, ClickArrivesAsTouchAndMouseEventsOnTheHitObject) {
    runtime.stepFrame();
    pushMouse(SDL_MOUSEBUTTONDOWN, 210, 105);
    // Moving between press and release does not spoil the tap as long as both are on the button.
    pushMouse(SDL_MOUSEMOTION, 230, 120);
    pushMouse(SDL_MOUSEBUTTONUP, 240, 125);
    runtime.stepFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"touchBegin", "touchEnd", "touchTap", "click"}));
    EXPECT_EQ(lastTarget, button);
    // The release at (240, 125) less the button's corner at (200, 100).
    EXPECT_EQ(lastLocal, (Point{40, 25}));
}

TEST_F(LoopFixture, RealTouchesKeepTheirOwnIdsAndScaleToTheStage) {
    std::vector<int> ids;
    std::vector<Point> at;
    runtime.stage().addEventListener(TouchEvent::TOUCH_BEGIN, [&](Event& e) {
        auto& t = static_cast<TouchEvent&>(e);
        ids.push_back(t.touchPointID);
        at.push_back({t.stageX, t.stageY});
    });
    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    // SDL's finger ids are arbitrary large numbers; the runtime gives each finger an id of its
    // own.
    f.tfinger.fingerId = 9001;
    // SDL gives finger positions as fractions of the window: 0.25 of 960 is 240 and 0.5 of 576 is
    // 288.
    f.tfinger.x = 0.25f;
    f.tfinger.y = 0.5f;
    push(f);
    f.tfinger.fingerId = 9002;
    // The same event with another id: a second finger at the same place while the first is still
    // down.
    push(f);
    runtime.runTurn();
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_NE(ids[0], 0); // 0 is the mouse
    EXPECT_NE(ids[0], ids[1]);
    EXPECT_EQ(at[0], (Point{240, 288})); // of the default 960 x 576 stage
}

TEST_F(LoopFixture, KeysArriveOnTheStageWithTheGameCodes) {
    std::vector<std::string> keys;
    for (const char* type : {KeyboardEvent::KEY_DOWN, KeyboardEvent::KEY_UP})
        runtime.stage().addEventListener(type, [&](Event& e) {
            auto& k = static_cast<KeyboardEvent&>(e);
            keys.push_back(e.type() + std::to_string(k.keyCode));
        });
    pushKey(SDL_KEYDOWN, SDLK_LEFT);
    // SDL's code for this key is the lower-case letter, 119, but the stage sends 87, the
    // upper-case one.
    pushKey(SDL_KEYDOWN, SDLK_w);
    pushKey(SDL_KEYUP, SDLK_w);
    pushKey(SDL_KEYDOWN, SDLK_RETURN);
    pushKey(SDL_KEYDOWN, SDLK_F7); // no code: not sent
    runtime.runTurn();
    EXPECT_EQ(keys, (std::vector<std::string>{"keyDown37", "keyDown87", "keyUp87", "keyDown13"}));
}

TEST_F(LoopFixture, UnhandledBackKeyRunsTheBackActionOnRelease) {
    int backs = 0;
    runtime.setBackAction([&] { ++backs; });
    pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    runtime.runTurn();
    // The press alone does nothing; the action waits for the release.
    EXPECT_EQ(backs, 0);
    pushKey(SDL_KEYUP, SDLK_ESCAPE);
    runtime.runTurn();
    EXPECT_EQ(backs, 1);
    // The device back key is the same key.
    pushKey(SDL_KEYDOWN, SDLK_AC_BACK, SDL_SCANCODE_AC_BACK);
    pushKey(SDL_KEYUP, SDLK_AC_BACK, SDL_SCANCODE_AC_BACK);
    runtime.runTurn();
    EXPECT_EQ(backs, 2);
    // A back action takes the place of the default, which is to ask for quitting.
    EXPECT_FALSE(runtime.quitRequested());
}

TEST_F(LoopFixture, PreventedBackKeyHasNoDefaultAction) {
    int backs = 0;
    runtime.setBackAction([&] { ++backs; });
    // A popup cancels the release in the capture phase.
    ListenerId upGuard = runtime.stage().keyCapture().addEventListener(
        KeyboardEvent::KEY_UP,
        [](Event& e) {
            if (static_cast<KeyboardEvent&>(e).keyCode == Keyboard::BACK) {
                e.stopPropagation();
                e.preventDefault();
            }
        },
        30);
    pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    pushKey(SDL_KEYUP, SDLK_ESCAPE);
    runtime.runTurn();
    EXPECT_EQ(backs, 0);
    // Removed, so that the next part tests the cancelled press alone.
    runtime.stage().keyCapture().removeEventListener(upGuard);

    // Cancelling the press is enough too.
    ListenerId downGuard = runtime.stage().addEventListener(KeyboardEvent::KEY_DOWN,
                                                            [](Event& e) { e.preventDefault(); });
    pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    pushKey(SDL_KEYUP, SDLK_ESCAPE);
    runtime.runTurn();
    EXPECT_EQ(backs, 0);
    runtime.stage().removeEventListener(downGuard);

    // With both guards gone the key works again: a cancelled press counts only for its own
    // release.
    pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    pushKey(SDL_KEYUP, SDLK_ESCAPE);
    runtime.runTurn();
    EXPECT_EQ(backs, 1);
}

TEST_F(LoopFixture, BackKeyQuitsWhenNothingElseIsSet) {
    // The key only sets the request; the runtime itself goes on and can still be asked about it.
    pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    pushKey(SDL_KEYUP, SDLK_ESCAPE);
    runtime.runTurn();
    EXPECT_TRUE(runtime.quitRequested());
}

TEST_F(LoopFixture, MinimisingDeactivatesAndStopsFrames) {
    std::vector<std::string> notices;
    for (const char* type : {Event::ACTIVATE, Event::DEACTIVATE, Event::RESIZE})
        runtime.addEventListener(type, [&](Event& e) { notices.push_back(e.type()); });
    int enterFrames = 0;
    runtime.stage().addEventListener(Event::ENTER_FRAME, [&](Event&) { ++enterFrames; });
    runtime.stepFrame();

    // A press in progress when the app leaves is ended, never finished as a tap.
    pushMouse(SDL_MOUSEBUTTONDOWN, 210, 105);
    pushWindow(SDL_WINDOWEVENT_MINIMIZED);
    runtime.runTurn();
    EXPECT_FALSE(runtime.active());
    EXPECT_EQ(log, (std::vector<std::string>{"touchBegin", "touchEnd"}));
    // This release belongs to a touch that has already ended, so it must add nothing to the log.
    pushMouse(SDL_MOUSEBUTTONUP, 210, 105);
    // Taken before stepping, to show that time passes without frames: ten steps of 16.7 ms are at
    // least 166 ms, enough for the 100 ms timer to fire once.
    std::int64_t away = clock.nowMs();
    int delays = 0;
    runtime.scheduler().setTimeout(100, [&] { ++delays; }); // timers go on in the background
    runtime.stepFrames(10);
    EXPECT_EQ(enterFrames, 1);
    EXPECT_GE(clock.nowMs() - away, 166);
    EXPECT_EQ(delays, 1);
    EXPECT_EQ(log.size(), 2u);

    pushWindow(SDL_WINDOWEVENT_RESTORED);
    pushWindow(SDL_WINDOWEVENT_SIZE_CHANGED);
    runtime.runTurn();
    EXPECT_TRUE(runtime.active());
    runtime.stepFrame();
    EXPECT_EQ(enterFrames, 3); // one at the restoring turn, one stepped; no catch-up
    // One notice for each change, in order, with the resize after the return.
    EXPECT_EQ(notices, (std::vector<std::string>{"deactivate", "activate", "resize"}));

    // Repeated notices of the same state send nothing more.
    pushWindow(SDL_WINDOWEVENT_SHOWN);
    runtime.runTurn();
    EXPECT_EQ(notices.size(), 3u);
}

TEST_F(LoopFixture, HandlerExceptionsAreLoggedAndTheLoopGoesOn) {
    std::vector<std::string> errors;
    // The sink writes to a local list, so it must be replaced before the test returns.
    Log::setSink([&](Log::Level level, const std::string& m) {
        if (level == Log::Level::Error)
            errors.push_back(m);
    });
    int frames = 0;
    runtime.stage().addEventListener(Event::ENTER_FRAME, [&](Event&) {
        ++frames;
        throw std::runtime_error("boom");
    });
    button->addEventListener(TouchEvent::TOUCH_BEGIN,
                             [](Event&) { throw std::runtime_error("bad touch"); });
    // Queued before the frame, so its error is logged after the touch's and before the frame's.
    runtime.scheduler().post([] { throw std::logic_error("bad task"); });
    pushMouse(SDL_MOUSEBUTTONDOWN, 210, 105);
    runtime.stepFrame();
    runtime.stepFrame();
    // A listener that throws stays registered and is called again in the next frame.
    EXPECT_EQ(frames, 2);
    // The sink is replaced before the assertion below, which could leave the test early with the
    // sink still pointing at the list. The environment variable chooses between normal logging and
    // silence.
    if (std::getenv("GORVIX_TEST_LOG"))
        Log::reset();
    else
        Log::setSink({});
    // One from the touch, one from the task and one from each of the two frames.
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_NE(errors[0].find("bad touch"), std::string::npos);
    EXPECT_NE(errors[1].find("bad task"), std::string::npos);
    EXPECT_NE(errors[2].find("boom"), std::string::npos);
}

TEST(Runtime, WindowSizeComesFromSettingsUnlessGiven) {
    ManualClock clock;
    Settings s(nlohmann::json{{"window", {{"width", 800}, {"height", 480}}}, {"dpi", 240}});
    {
        Runtime r(headlessOn(clock, s));
        EXPECT_EQ(r.stage().stageWidth(), 800);
        EXPECT_EQ(r.stage().stageHeight(), 480);
        EXPECT_EQ(r.systemInfo().dpi, 240);
    }
    RuntimeOptions o = headlessOn(clock, s);
    // A size or dpi given in the options wins over the one in the settings.
    o.width = 1024;
    o.height = 768;
    o.dpi = 320;
    Runtime r(o);
    EXPECT_EQ(r.stage().stageWidth(), 1024);
    EXPECT_EQ(r.stage().stageHeight(), 768);
    EXPECT_EQ(r.systemInfo().dpi, 320);
    RuntimeOptions systemTime;
    systemTime.headless = true;
    // Without a manual clock there is no time to move forward, so stepping throws instead of
    // waiting.
    EXPECT_THROW(Runtime(systemTime).stepFrame(), std::logic_error);
}

TEST(Runtime, WindowSettingsOutOfRangeKeepTheDefaultAndLargeWindowsFitTheDesktop) {
    ManualClock clock;
    // These are too large, too small or zero, and 1e300 does not even fit an int, so the range has
    // to be checked before converting.
    for (const char* window :
         {R"({"width": 65535, "height": 1e300})", R"({"width": -1e300, "height": 0})"}) {
        Settings s(nlohmann::json{{"window", nlohmann::json::parse(window)}});
        Runtime r(headlessOn(clock, s));
        EXPECT_EQ(r.stage().stageWidth(), Runtime::DEFAULT_WIDTH) << window;
        EXPECT_EQ(r.stage().stageHeight(), Runtime::DEFAULT_HEIGHT) << window;
    }
    struct Case {
        int w, h, desktopW, desktopH, fitW, fitH;
    };
    // A window too big is scaled by the smaller of the two ratios, which keeps its shape: for 3840
    // by 2304 these are 0.5 and 0.46875, giving 1800 by 1080. Smaller windows are not enlarged,
    // and a desktop of 0 by 0 leaves the size alone.
    for (Case c : {Case{960, 576, 1920, 1080, 960, 576}, Case{3840, 2304, 1920, 1080, 1800, 1080},
                   Case{16000, 800, 1920, 1080, 1920, 96}, Case{2000, 1000, 0, 0, 2000, 1000},
                   Case{1920, 1080, 1920, 1080, 1920, 1080}}) {
        auto [w, h] = Runtime::fitWindow(c.w, c.h, c.desktopW, c.desktopH);
        EXPECT_EQ(w, c.fitW) << c.w << "x" << c.h << " on " << c.desktopW << "x" << c.desktopH;
        EXPECT_EQ(h, c.fitH) << c.w << "x" << c.h << " on " << c.desktopW << "x" << c.desktopH;
    }
}

TEST(Runtime, SnapshotShowsTheStage) {
    ManualClock clock;
    Runtime r(headlessOn(clock));
    r.stage().setColor(0x336699);
    auto pic = r.snapshot();
    EXPECT_EQ(pic->width(), 960);
    // The stage colour has no alpha part; the picture gives it back fully opaque. No window is
    // needed for this.
    EXPECT_EQ(pic->getPixel(10, 10), 0xFF336699u);
}

TEST(Runtime, AWindowIsPresentedOnlyWhenTheStageChangedWhileFramesKeepTheirPace) {
    {
        ManualClock clock;
        Runtime r(windowedOn(clock, 200, 120));
        ASSERT_NE(r.renderer(), nullptr);
        auto* box = r.stage().addChild(std::make_unique<Sprite>());
        box->graphics().beginFill(0xFF8000);
        box->graphics().drawRect(0, 0, 20, 20);
        int ticks = 0;
        r.stage().addEventListener(Event::ENTER_FRAME, [&](Event&) { ++ticks; });
        r.stepFrames(5);
        EXPECT_EQ(ticks, 5);
        // Only the first of the five frames had something new to show; the other four ran their
        // handlers without presenting.
        EXPECT_EQ(r.framesPresented(), 1u);
        EXPECT_EQ(r.renderer()->lastFrame().pixels, 0u);
        box->setX(40);
        r.stepFrame();
        EXPECT_EQ(r.framesPresented(), 2u);
        EXPECT_TRUE(r.renderer()->isSoftware());
        // The box moves from 0..20 to 40..60. Old and new place do not overlap, so two squares of
        // 400 pixels are repainted and the rest of the window is left alone.
        EXPECT_EQ(r.renderer()->lastFrame().pixels, 2u * 20 * 20);
        r.stepFrames(3);
        EXPECT_EQ(r.framesPresented(), 2u);
        // 5 + 1 + 3 frames: handlers run whether or not the window is presented.
        EXPECT_EQ(ticks, 9);
    }
}

TEST(Runtime, PicturesDrawnInTheWindowKeepOnePixelCopyThatOutlivesTheWindow) {
    ManualClock clock;
    // Held by the test as well as by the bitmap, so it lives on when the stage is destroyed.
    auto picture = Texture::create(8, 8, 0xFF00FF00);
    {
        Runtime r(windowedOn(clock, 64, 32));
        auto* bitmap = r.stage().addChild(std::make_unique<Bitmap>(picture));
        r.stepFrame();
        // Changed in place after it moved into the renderer: repainted, and read back as set.
        picture->setPixel(2, 2, 0xFFFF0000);
        bitmap->setX(0);
        r.stepFrame();
        // One changed pixel repaints the whole 8 by 8 picture, but nothing outside it.
        EXPECT_EQ(r.renderer()->lastFrame().pixels, 64u);
        EXPECT_EQ(picture->getPixel(2, 2), 0xFFFF0000u);
        EXPECT_EQ(picture->getPixel(3, 3), 0xFF00FF00u);
    }
    // The window and its renderer are gone; the picture still has its pixels.
    EXPECT_EQ(picture->getPixel(2, 2), 0xFFFF0000u);
    EXPECT_EQ(picture->getPixel(7, 7), 0xFF00FF00u);
    // Without a renderer the picture can still be written to as well as read.
    picture->fillRect(picture->bounds(), 0xFF0000FF);
    EXPECT_EQ(picture->getPixel(0, 0), 0xFF0000FFu);
}

TEST(Runtime, PicturesNothingHoldsLeaveTheCacheWithinASecond) {
    auto dir = std::filesystem::temp_directory_path() / "gorvix_runtime_purge";
    std::filesystem::create_directories(dir);
    // The files must be there before the cache is asked for them by name.
    ASSERT_TRUE(Texture::create(4, 4, 0xFFFFFFFF)->savePNG(dir / "shown.png"));
    ASSERT_TRUE(Texture::create(4, 4, 0xFF000000)->savePNG(dir / "gone.png"));
    ManualClock clock;
    RuntimeOptions o = headlessOn(clock);
    // The runtime's folders all point at the temporary one, so file names resolve there and no
    // real settings are touched.
    o.paths = Paths{dir, dir, dir / "settings.json"};
    Runtime r(o);
    r.stage().addChild(std::make_unique<Bitmap>(r.textures().get("shown.png")));
    // This local pointer is all that holds the picture outside the cache, while "shown.png" is
    // held by its bitmap on the stage.
    auto gone = r.textures().get("gone.png");
    // Stepping this many frames is enough for one purge to come round, wherever the count stands.
    r.stepFrames(Runtime::PURGE_FRAMES);
    EXPECT_TRUE(r.textures().contains("gone.png")); // still held here
    gone.reset();
    r.stepFrames(Runtime::PURGE_FRAMES);
    EXPECT_FALSE(r.textures().contains("gone.png"));
    // The purge goes by use, not by age: the picture on the stage has been in the cache longer and
    // stays.
    EXPECT_TRUE(r.textures().contains("shown.png"));
    std::filesystem::remove_all(dir);
}
