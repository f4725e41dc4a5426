#pragma once

// A player at the assembled app: the app started as ./run starts it, headless on a manual clock,
// and driven only through what a player does (pointer presses at screen positions, keys, the
// wheel), fed to the runtime as window-system events.
#include "GorvixApp.h"
#include "games/gorvix/components/controllers/Gamepad.h"
#include "games/gorvix/components/controllers/GamepadConsts.h"
#include "games/gorvix/components/levels/LevelDisplay.h"
#include "mobile/util/Device.h"
#include "support/doubles/FakeAudioBackend.h"
#include "platform/display/Snapshot.h"
#include "platform/display/Stage.h"
#include "platform/ui/Button.h"
#include "platform/ui/PopUpManager.h"
#include "platform/ui/UIContext.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewNavigator.h"
#include "support/AppBed.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cxxabi.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <typeinfo>
#include <vector>

namespace player {

/// A button as the player sees it: where it is on the window and what tells it apart.
struct Seen {
    platform::Button* button = nullptr;
    platform::Rect bounds;
    std::string name, style, skin, label;
    std::string describe() const {
        return "'" + name + "' style '" + style + "' skin '" + skin + "' label '" + label + "'";
    }
    bool matches(const std::string& key) const {
        return key == name || key == style || key == skin || key == label;
    }
};

class Player : public ::testing::Test, public testsupport::AppBed {
protected:
    std::string os = "Linux 6.1";
    int width = 960, height = 576;

    Player() : AppBed(NotStarted{}) {}

    void start() {
        stop();
        testsupport::AppBedOptions options;
        options.width = width;
        options.height = height;
        options.settings = {{"system", {{"os", os}}}};
        options.settleFrames = 0;
        AppBed::start(std::move(options));
        settle();
    }
    void stop() {
        AppBed::stop();
        mobile::Device::reset();
    }
    void TearDown() override { stop(); }

    /// Starts the app and waits for the main menu's buttons to come to rest.
    void startAtMenu() {
        start();
        settle(150);
    }

    platform::ViewNavigator& nav() { return *app->navigator(); }
    platform::View* screen() { return nav().activeView(); }
    std::string screenName() {
        platform::View* v = screen();
        if (!v)
            return "none";
        int status = 0;
        char* name = abi::__cxa_demangle(typeid(*v).name(), nullptr, nullptr, &status);
        std::string out = status == 0 && name ? name : typeid(*v).name();
        std::free(name);
        // "gorvix::SettingsView" -> "SettingsView"
        return out.substr(out.rfind(':') == std::string::npos ? 0 : out.rfind(':') + 1);
    }
    int popups() { return app->ui().popUps().modalCount(); }

    /// Lets the app run: frames pass, posted work and effects finish.
    void settle(int frames = 40) { runtime->stepFrames(frames); }
    void wait(int ms) { runtime->stepFrames(ms * 60 / 1000 + 1); }

    // --- what the player does ---
    static void push(SDL_Event e) { SDL_PushEvent(&e); }
    void pointer(Uint32 type, double x, double y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<Sint32>(x);
        e.button.y = static_cast<Sint32>(y);
        push(e);
        runtime->runTurn();
    }
    void press(double x, double y) { pointer(SDL_MOUSEBUTTONDOWN, x, y); }
    void release(double x, double y) { pointer(SDL_MOUSEBUTTONUP, x, y); }
    void hover(double x, double y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = static_cast<Sint32>(x);
        e.motion.y = static_cast<Sint32>(y);
        push(e);
        runtime->runTurn();
    }
    void clickAt(double x, double y, int holdFrames = 2) {
        hover(x, y);
        press(x, y);
        runtime->stepFrames(holdFrames);
        release(x, y);
        settle();
    }
    void key(SDL_Keycode sym, SDL_Scancode code, int holdFrames = 1) {
        for (Uint32 type : {Uint32(SDL_KEYDOWN), Uint32(SDL_KEYUP)}) {
            SDL_Event e{};
            e.type = type;
            e.key.keysym.sym = sym;
            e.key.keysym.scancode = code;
            push(e);
            runtime->runTurn();
            if (type == SDL_KEYDOWN)
                runtime->stepFrames(holdFrames);
        }
        settle();
    }
    void escape() { key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE); }
    void enter() { key(SDLK_RETURN, SDL_SCANCODE_RETURN); }
    void space() { key(SDLK_SPACE, SDL_SCANCODE_SPACE); }
    void wheel(double x, double y, int clicks) {
        hover(x, y);
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = clicks;
        push(e);
        runtime->runTurn();
        settle(5);
    }
    void resize(int w, int h) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
        e.window.data1 = w;
        e.window.data2 = h;
        push(e);
        runtime->runTurn();
        settle(2);
    }

    // --- what the player sees ---
    /// Every button on the window that a pointer could reach: shown, with a size, and the top
    /// object at its centre belongs to it.
    std::vector<Seen> buttons() {
        std::vector<Seen> out;
        walk(stage(), true, out);
        return out;
    }
    /// The button a player means by `key` (its name, style, skin or label): the one a pointer
    /// reaches first, else any drawn one.
    std::optional<Seen> find(const std::string& key) {
        std::optional<Seen> any;
        for (const Seen& s : buttons())
            if (s.matches(key)) {
                if (reachable(s))
                    return s;
                if (!any)
                    any = s;
            }
        return any;
    }
    bool reachable(const Seen& s) {
        platform::Point c{s.bounds.x + s.bounds.width / 2, s.bounds.y + s.bounds.height / 2};
        for (auto* o = stage().hitTestTarget(c); o; o = o->parent())
            if (o == s.button)
                return true;
        return false;
    }
    std::string listButtons() {
        std::ostringstream os;
        for (const Seen& s : buttons())
            os << "\n  " << s.describe() << " at " << s.bounds.x << "," << s.bounds.y << " "
               << s.bounds.width << "x" << s.bounds.height;
        return os.str();
    }
    /// Finds the button, checks that a player can see and reach it, and clicks its centre.
    Seen click(const std::string& key) {
        std::optional<Seen> seen = find(key);
        if (!seen) {
            ADD_FAILURE() << "no button " << key << " on " << screenName() << listButtons();
            return {};
        }
        expectDrawn(*seen);
        clickAt(seen->bounds.x + seen->bounds.width / 2, seen->bounds.y + seen->bounds.height / 2);
        return *seen;
    }
    void expectDrawn(const Seen& s) {
        const platform::Rect& b = s.bounds;
        EXPECT_GT(b.width, 4) << s.describe();
        EXPECT_GT(b.height, 4) << s.describe();
        EXPECT_GE(b.x, -0.5) << s.describe();
        EXPECT_GE(b.y, -0.5) << s.describe();
        EXPECT_LE(b.x + b.width, width + 0.5) << s.describe();
        EXPECT_LE(b.y + b.height, height + 0.5) << s.describe();
        EXPECT_TRUE(reachable(s)) << s.describe() << " is covered at its centre on "
                                  << screenName();
    }
    /// Shown objects that a test picks by what they are (chapter signs, level tiles, pads), in
    /// reading order: top to bottom, then left to right.
    std::vector<platform::DisplayObject*>
    shown(const std::function<bool(const platform::DisplayObject&)>& pick) {
        std::vector<platform::DisplayObject*> out;
        collect(stage(), pick, out);
        std::stable_sort(out.begin(), out.end(), [this](auto* a, auto* b) {
            platform::Rect ra = a->getBounds(&stage()), rb = b->getBounds(&stage());
            return std::tie(ra.y, ra.x) < std::tie(rb.y, rb.x);
        });
        return out;
    }
    platform::DisplayObject* named(const std::string& name) {
        auto all = shown([&](const platform::DisplayObject& o) { return o.name() == name; });
        return all.empty() ? nullptr : all.front();
    }
    platform::Point centreOf(const platform::DisplayObject& o) {
        platform::Rect b = o.getBounds(&stage());
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    void tap(const platform::DisplayObject* o) {
        ASSERT_NE(o, nullptr) << "nothing to tap on " << screenName();
        platform::Point c = centreOf(*o);
        clickAt(c.x, c.y);
    }
    // --- a few routes a player takes ---
    /// Taps a chapter's sign, first wheeling the chapter map until the sign is on the window.
    void chooseChapter(int n) {
        const std::string sign = "c_" + std::to_string(n);
        auto onWindow = [&] {
            auto* o = named(sign);
            platform::Point c = o ? centreOf(*o) : platform::Point{-1, -1};
            return c.x > 0 && c.y > 0 && c.x < width && c.y < height;
        };
        for (int i = 0; i < 60 && named(sign) && !onWindow(); ++i)
            wheel(width / 2.0, height / 2.0, centreOf(*named(sign)).y > height ? -1 : 1);
        tap(named(sign));
    }
    /// Taps a level tile of the level select's page, counted from 1 in reading order.
    void chooseLevel(int n) {
        auto tiles = shown([](const platform::DisplayObject& o) {
            return dynamic_cast<const gorvix::LevelDisplay*>(&o) != nullptr;
        });
        ASSERT_GE(int(tiles.size()), n) << "level tiles on " << screenName();
        // A later page is brought in by a swipe to the left.
        for (int i = 0; i < 3 && centreOf(*tiles[n - 1]).x > width; ++i) {
            press(width * 0.8, height / 2.0);
            for (int x = 8; x >= 2; --x) {
                SDL_Event e{};
                e.type = SDL_MOUSEMOTION;
                e.motion.x = static_cast<Sint32>(width * x / 10.0);
                e.motion.y = static_cast<Sint32>(height / 2.0);
                push(e);
                runtime->runTurn();
                runtime->stepFrames(1);
            }
            release(width * 0.2, height / 2.0);
            settle(60);
        }
        tap(tiles[n - 1]);
        settle(60);
    }
    /// One step by the on-screen pad: a press where the shown pad reads the direction.
    void padStep(char move, int holdFrames = 1) {
        const char* want = move == 'R'   ? gorvix::GamepadConsts::MOVE_RIGHT
                           : move == 'L' ? gorvix::GamepadConsts::MOVE_LEFT
                           : move == 'U' ? gorvix::GamepadConsts::MOVE_UP
                                         : gorvix::GamepadConsts::MOVE_DOWN;
        auto pads = shown([](const platform::DisplayObject& o) {
            return dynamic_cast<const gorvix::Gamepad*>(&o) != nullptr;
        });
        for (auto* o : pads) {
            auto* pad = static_cast<gorvix::Gamepad*>(o);
            for (int row = 1; row < 20; ++row)
                for (int col = 1; col < 20; ++col) {
                    // Rows from the middle outwards, where the pad's arrows are.
                    double fy = 0.5 + (row % 2 ? 1 : -1) * (row / 2) * 0.05, fx = col * 0.05;
                    double lx = fx * pad->padWidth(), ly = fy * pad->padHeight();
                    if (gorvix::Gamepad::directionFor(pad->type(), lx, ly, pad->padWidth(),
                                                      pad->padHeight()) != want)
                        continue;
                    platform::Point at = pad->localToGlobal({lx, ly});
                    if (at.x < 1 || at.y < 1 || at.x > width - 1 || at.y > height - 1)
                        continue;
                    bool onPad = false;
                    for (auto* t = stage().hitTestTarget(at); t; t = t->parent())
                        onPad = onPad || t == pad;
                    if (!onPad)
                        continue;
                    press(at.x, at.y);
                    runtime->stepFrames(holdFrames);
                    release(at.x, at.y);
                    settle(STEP_FRAMES);
                    return;
                }
        }
        ADD_FAILURE() << "no pad on the window reads " << want;
    }
    /// Plays a level's reference solution on the pads.
    void playByPads(const std::string& level) {
        std::ifstream in(std::filesystem::path(GORVIX_SOURCE_ASSETS) / "../tools/levels/solutions" /
                         (level + ".moves"));
        ASSERT_TRUE(in) << level;
        std::string token;
        while (in >> token && screenName() == "GameScreenView") {
            int count = token.size() > 1 ? std::stoi(token.substr(1)) : 1;
            for (int i = 0; i < count; ++i)
                if (token[0] == 'W')
                    settle(1);
                else
                    padStep(token[0]);
        }
        for (int i = 0; i < 60 && screenName() == "GameScreenView"; ++i)
            settle(10);
    }
    static constexpr int STEP_FRAMES = 20;

    void snapshot(const std::string& file) {
        app->ui().validate();
        platform::Snapshot::stageToPNG(stage(), file);
    }

private:
    void collect(platform::DisplayObject& o,
                 const std::function<bool(const platform::DisplayObject&)>& pick,
                 std::vector<platform::DisplayObject*>& out) {
        if (!o.visible() || o.alpha() <= 0.01)
            return;
        if (pick(o))
            out.push_back(&o);
        if (auto* c = dynamic_cast<platform::DisplayObjectContainer*>(&o))
            for (int i = 0; i < c->numChildren(); ++i)
                collect(*c->getChildAt(i), pick, out);
    }
    void walk(platform::DisplayObject& o, bool shown, std::vector<Seen>& out) {
        shown = shown && o.visible() && o.alpha() > 0.01;
        if (!shown)
            return;
        if (auto* b = dynamic_cast<platform::Button*>(&o)) {
            Seen s;
            s.button = b;
            s.bounds = b->getBounds(&stage());
            s.name = b->name();
            s.style = b->styleName();
            s.skin = platform::styleClass(b->getStyle("skinClass")).name;
            s.label = b->label();
            if (s.bounds.width > 0 && s.bounds.height > 0)
                out.push_back(s);
            return;
        }
        if (auto* c = dynamic_cast<platform::DisplayObjectContainer*>(&o))
            for (int i = 0; i < c->numChildren(); ++i)
                walk(*c->getChildAt(i), shown, out);
    }
};

} // namespace player
