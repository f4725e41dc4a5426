#pragma once

#include "games/gorvix/views/IPlayWorld.h"
#include "mobile/gameEngines/tileLabyrinth/view/DisplayViewContainer.h"

#include <filesystem>
#include <memory>

namespace mobile {
class ISoundPlayer;
}

namespace platform {
class DisplayObjectContainer;
class IRandom;
class Scheduler;
} // namespace platform

namespace gorvix {

class MyWorld;

/// The game's world behind the game screen's flow: it draws into the screen's arena and passes
/// the world's notifications on.
class PlayWorld : public IPlayWorld {
public:
    PlayWorld(platform::Scheduler& scheduler, platform::IRandom& random,
              std::filesystem::path assetsRoot, mobile::ISoundPlayer& soundPlayer,
              platform::DisplayObjectContainer& arena);
    ~PlayWorld() override;

    /// The arena's size, which fixes the cell size of the next play.
    void setArenaSize(double width, double height) { m_container.setSize(width, height); }
    MyWorld& world() const { return *m_world; }

    void init(const MyWorldParams& params) override;
    void buildLevel() override;
    void start() override;
    void done() override;
    bool pause() const override;
    void setPause(bool paused) override;
    void pauseHint(bool hold) override;
    bool hasView() const override;
    std::string gameState() const override;
    std::int32_t timeLeft() const override;
    std::uint32_t score() const override;
    double progress() const override;
    void moveUp() override;
    void moveDown() override;
    void moveLeft() override;
    void moveRight() override;
    void stop() override;

private:
    mobile::DisplayViewContainer m_container;
    std::unique_ptr<MyWorld> m_world;
    platform::ScopedListener m_state;
    platform::ScopedListener m_tick;
};

} // namespace gorvix
