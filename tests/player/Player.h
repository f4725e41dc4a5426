#pragma once

// A player at the assembled app: the app started as ./run starts it, headless on a manual clock,
// and driven only through what a player does (pointer presses at screen positions, keys, the
// wheel), fed to the runtime as window-system events.
#include "GorvixApp.h"
#include "mobile/util/Device.h"
#include "platform/audio/FakeAudioBackend.h"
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
    std::optional<Seen> find(const std::string& key) {
        for (const Seen& s : buttons())
            if (s.matches(key))
                return s;
        return std::nullopt;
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
        platform::Point c{b.x + b.width / 2, b.y + b.height / 2};
        platform::DisplayObject* top = stage().hitTestTarget(c);
        bool reached = false;
        for (auto* o = top; o; o = o->parent())
            reached = reached || o == s.button;
        EXPECT_TRUE(reached) << s.describe() << " is covered at its centre on " << screenName();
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
