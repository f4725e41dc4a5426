#pragma once

#include "support/RecordingSoundPlayer.h"

#include "games/gorvix/model/MyWorld.h"
#include "games/gorvix/model/MyWorldParams.h"
#include "games/gorvix/model/Player.h"
#include "mobile/gameEngines/tileLabyrinth/core/Tile.h"
#include "mobile/gameEngines/tileLabyrinth/view/DisplayViewContainer.h"
#include "mobile/gameEngines/tileLabyrinth/view/View.h"

#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Sprite.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace worldtest {

/// The real game world on a manual clock, with a recording sound player, a seeded random source,
/// the shipped atlases and an arena whose size gives cells of CELL pixels. Notifications are
/// counted by name.
struct WorldTestBed {
    static constexpr double CELL = 60;

    platform::ManualClock clock;
    platform::Scheduler scheduler{clock};
    platform::SeededRandom random{1};
    RecordingSoundPlayer sound;
    platform::Sprite arena;
    std::unique_ptr<mobile::DisplayViewContainer> container;
    std::shared_ptr<gorvix::MyWorldParams> params;
    gorvix::MyWorld world{scheduler, random, GORVIX_SOURCE_ASSETS};
    std::map<std::string, int> notes;
    std::vector<std::string> noteLog;

    WorldTestBed() {
        world.setSoundPlayer(sound);
        for (const char* name : {gorvix::MyWorld::GAME_STATE, gorvix::MyWorld::TIMER_TICK,
                                 gorvix::MyWorld::SCORE, gorvix::MyWorld::PROGRESS})
            world.addEventListener(name, [this, name](platform::Event&) {
                ++notes[name];
                noteLog.push_back(std::string(name) + (std::string(name) == "gameState"
                                                           ? " " + world.gameState()
                                                           : ""));
            });
    }
    ~WorldTestBed() { world.done(); }

    /// init and buildLevel (not start) for these rows; by default cells of CELL pixels, the maze
    /// filling the arena exactly.
    void build(std::vector<std::string> rows, std::int32_t time = 55, double arenaWidth = 0,
               double arenaHeight = 0) {
        std::size_t cols = 0;
        for (const auto& r : rows)
            cols = std::max(cols, r.size());
        container = std::make_unique<mobile::DisplayViewContainer>(
            arena, arenaWidth > 0 ? arenaWidth : double(cols) * CELL,
            arenaHeight > 0 ? arenaHeight : double(rows.size()) * CELL);
        params = std::make_shared<gorvix::MyWorldParams>();
        params->viewContainer = container.get();
        params->width = static_cast<unsigned>(cols);
        params->height = static_cast<unsigned>(rows.size());
        params->level = std::move(rows);
        params->time = time;
        params->music = "Wind";
        if (world.view())
            world.done();
        world.init(params);
        world.buildLevel();
    }
    void play(std::vector<std::string> rows, std::int32_t time = 55) {
        build(std::move(rows), time);
        world.start();
    }

    void frame() { platform::stepFrame(scheduler, clock); }
    void frames(int n) { platform::stepFrames(scheduler, clock, n); }
    /// Frames until the clock reads at least `ms` (exact, as frames fall).
    void runTo(double ms) {
        while (clock.exactNowMs() + 1e-9 < ms)
            frame();
    }

    mobile::View& view() { return *world.mazeView(); }
    std::shared_ptr<gorvix::Player> dog() const { return world.playerController().player(); }

    template <class T> std::shared_ptr<T> at(int x, int y) const {
        if (mobile::Tile* tile = world.grid() ? world.grid()->getEl(x, y) : nullptr)
            for (mobile::GameObject* o : tile->objects())
                if (auto* t = dynamic_cast<T*>(o))
                    return std::static_pointer_cast<T>(t->shared_from_this());
        return nullptr;
    }
    /// The ids of the FX played on "world", in order.
    std::vector<std::string> fxPlayed() const {
        std::vector<std::string> ids;
        for (const auto& c : sound.calls)
            if (c.kind == RecordingSoundPlayer::Call::Kind::PlayFX)
                ids.push_back(c.id);
        return ids;
    }
    int count(const std::string& note) const {
        auto it = notes.find(note);
        return it == notes.end() ? 0 : it->second;
    }
};

} // namespace worldtest
