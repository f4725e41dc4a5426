/*
 * Lets the game screen's logic run without a real world, file reads or a navigator. Each class
 * implements one interface the logic talks to and keeps what it was told in public members for the
 * test to check. The world and the reader dispatch their events from inside the call, so listeners
 * have run before that call returns. The host calls the logic back directly on entering the game
 * state and holds later work until the test asks for it.
 */
#pragma once

// Fakes around the game screen's flow: a world that records what it is asked and announces
// states when told, a reader completing at once or on demand, and a host that records the
// navigator's calls, later calls and the heads-up display.

#include "games/gorvix/views/GameScreenLogic.h"
#include "games/gorvix/views/IGameScreenAnalytics.h"
#include "games/gorvix/views/IGameScreenHost.h"
#include "games/gorvix/views/ILevelReader.h"
#include "games/gorvix/views/IPlayWorld.h"
#include "platform/storage/FileEvent.h"

#include <algorithm>
#include <any>
#include <functional>
#include <string>
#include <vector>

namespace testsupport {

class FakePlayWorld : public gorvix::IPlayWorld {
public:
    std::vector<std::string> calls;
    gorvix::MyWorldParams lastParams;
    std::int32_t time = 0;
    std::uint32_t points = 0;

    // Leaves the game state as it was and announces only a timer tick. The time is set first, so a
    // listener reading timeLeft() gets params.time.
    void init(const gorvix::MyWorldParams& params) override {
        calls.push_back("init");
        lastParams = params;
        m_view = true;
        m_ended = false;
        time = params.time;
        notify(TIMER_TICK);
    }
    void buildLevel() override { calls.push_back("buildLevel"); }
    void start() override {
        calls.push_back("start");
        setState("playing");
    }
    // The fields change before the event goes out, so a listener already finds no view, no pause
    // and "notready". A second done() is recorded but announces nothing, as the state is then
    // "notready" already.
    void done() override {
        calls.push_back("done");
        m_view = false;
        m_paused = false;
        bool announce = m_state != "notready";
        m_state = "notready";
        m_ended = true;
        if (announce)
            notify(GAME_STATE);
    }
    bool pause() const override { return m_paused; }
    // Setting the value it already has returns before recording, so count("pause") counts real
    // changes and not requests.
    void setPause(bool paused) override {
        if (paused == m_paused)
            return;
        calls.push_back(paused ? "pause" : "unpause");
        m_paused = paused;
        if (m_ended)
            return; // an ended play takes no state until the next init
        // Leaving a pause goes by the view, not by the state before it: after init() the world
        // resumes as "playing" even if start() was never called, and before any init() it falls
        // back to "notready".
        if (paused)
            setState("paused");
        else
            setState(m_view ? "playing" : "notready");
    }
    void pauseHint(bool hold) override { calls.push_back(hold ? "holdHint" : "releaseHint"); }
    bool hasView() const override { return m_view; }
    std::string gameState() const override { return m_state; }
    std::int32_t timeLeft() const override { return time; }
    std::uint32_t score() const override { return points; }
    double progress() const override { return 0; }
    void moveUp() override { calls.push_back("moveUp"); }
    void moveDown() override { calls.push_back("moveDown"); }
    void moveLeft() override { calls.push_back("moveLeft"); }
    void moveRight() override { calls.push_back("moveRight"); }
    void stop() override { calls.push_back("stop"); }

    // Tests may call this with any state to play out an ending; repeating the current state sends
    // no event.
    void setState(const std::string& state) {
        if (state == m_state)
            return;
        m_state = state;
        notify(GAME_STATE);
    }
    // Announces every time, even when the time left has not changed.
    void tick(std::int32_t left) {
        time = left;
        notify(TIMER_TICK);
    }
    int count(const std::string& call) const {
        return int(std::count(calls.begin(), calls.end(), call));
    }

private:
    void notify(const char* type) { dispatchEvent(platform::Event(type)); }
    std::string m_state = "notready";
    bool m_view = false;
    bool m_paused = false;
    bool m_ended = false;
};

class FakeLevelReader : public gorvix::ILevelReader {
public:
    // When false, load() leaves the read open until the test calls complete() or fail().
    bool synchronous = true;
    int loads = 0;
    int closes = 0;
    bool reading = false;
    // width() and height() answer 5 and 3 whatever is put here, so replacement rows should be
    // three strings of five characters.
    std::vector<std::string> rows{"#####", "#!.*#", "#####"};

    void load(gorvix::ILevel&) override {
        ++loads;
        reading = true;
        if (synchronous)
            complete();
    }
    // Sends no event, and a later complete() or fail() still dispatches, which lets a test deliver
    // a result after the close.
    void close() override {
        ++closes;
        reading = false;
    }
    // The flag is cleared before the event, so a listener that starts another load at once leaves
    // it correctly set.
    void complete() {
        reading = false;
        dispatchEvent(platform::Event(platform::Event::COMPLETE));
    }
    void fail() {
        reading = false;
        platform::FileEvent e(platform::FileEvent::IO_ERROR, "levels/x.txt", {}, "unreadable");
        dispatchEvent(e);
    }
    const std::vector<std::string>& data() const override { return rows; }
    std::uint32_t width() const override { return 5; }
    std::uint32_t height() const override { return 3; }
};

class FakeGameScreenHost : public gorvix::IGameScreenHost {
public:
    struct Push {
        std::string view;
        std::any data;
    };
    // Optional: while null, entering "game" only changes the recorded state.
    gorvix::GameScreenLogic* logic = nullptr;
    std::string currentState = "init";
    std::vector<Push> pushes;
    /// View names the navigator knows; others are refused as not built.
    std::vector<std::string> known{"PauseView", "LevelCompleteView", "LevelFailView",
                                   "HowToPlayView"};
    int pops = 0;
    int popsToFirst = 0;
    std::vector<std::function<void()>> later;
    // Work with its delay in milliseconds. runLater() does not touch it; a test runs an entry by
    // calling it.
    std::vector<std::pair<std::uint32_t, std::function<void()>>> delayed;
    std::vector<std::uint32_t> hints;
    std::uint32_t levelNumber = 0;
    // Stays -1 until setPadsAlpha() is first called.
    double padsAlpha = -1;
    bool hintVisible = false;
    std::uint32_t milestone = 0;
    int counterRedraws = 0;
    int counterResets = 0;
    std::string readError;

    // The state is stored before the logic is called, so state() already says "game" inside
    // onEnterGame(). Entering the current state again does nothing, so the logic is not called
    // twice.
    void enterState(const std::string& state) override {
        if (state == currentState)
            return;
        currentState = state;
        if (state == "game" && logic)
            logic->onEnterGame();
    }
    std::string state() const override { return currentState; }
    // A refused view leaves no entry in pushes; remove a name from known to try the failing path.
    bool pushView(const std::string& view, std::any data) override {
        if (std::find(known.begin(), known.end(), view) == known.end())
            return false;
        pushes.push_back({view, std::move(data)});
        return true;
    }
    void popView() override { ++pops; }
    void popToFirstView() override { ++popsToFirst; }
    std::shared_ptr<platform::Texture> takePicture() override { return nullptr; }
    void callLater(std::function<void()> work) override { later.push_back(std::move(work)); }
    void callAfter(std::uint32_t ms, std::function<void()> work) override {
        delayed.emplace_back(ms, std::move(work));
    }
    void openHint(std::uint32_t n) override { hints.push_back(n); }
    void showLevelNumber(std::uint32_t n) override { levelNumber = n; }
    void setPadsAlpha(double a) override { padsAlpha = a; }
    void setHintVisible(bool v) override { hintVisible = v; }
    void showMilestone(std::uint32_t s) override { milestone = s; }
    void redrawCounter() override { ++counterRedraws; }
    void resetCounter() override { ++counterResets; }
    void showReadError(const std::string& m) override { readError = m; }

    // The list is moved out first, so work queued by a running entry waits for the next runLater()
    // and cannot disturb this loop.
    void runLater() {
        auto work = std::move(later);
        later.clear();
        for (auto& w : work)
            w();
    }
    // The static empty string gives the returned reference something lasting to refer to when
    // nothing was pushed.
    const std::string& lastPush() const {
        static const std::string none;
        return pushes.empty() ? none : pushes.back().view;
    }
};

class RecordingGameAnalytics : public gorvix::IGameScreenAnalytics {
public:
    std::vector<std::string> events;
    void view(const std::string& name) override { events.push_back("view " + name); }
    void levelStart(const std::string& id) override { events.push_back("start " + id); }
    void levelEnd(const std::string& id, std::uint32_t points, std::uint32_t stars,
                  std::uint32_t seconds, bool isFinal) override {
        // Points, stars and seconds follow the id in that order: level "a" with 1200 points, 2
        // stars and 45 seconds gives "end a 1200 2 45", plus " final" when isFinal is set.
        events.push_back("end " + id + " " + std::to_string(points) + " " + std::to_string(stars) +
                         " " + std::to_string(seconds) + (isFinal ? " final" : ""));
    }
    void replayButton(const std::string& id) override { events.push_back("replay " + id); }
    void hintButton(const std::string& id) override { events.push_back("hint " + id); }
    // Keeps the order of the remaining events. rfind with position 0 matches only at the start of
    // the text, so without("view ") drops "view X" but keeps "start view ". An empty prefix drops
    // everything.
    std::vector<std::string> without(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (e.rfind(prefix, 0) != 0)
                out.push_back(e);
        return out;
    }
};

} // namespace testsupport
