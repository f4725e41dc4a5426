#pragma once

#include "games/gorvix/model/MyWorldParams.h"
#include "platform/core/EventDispatcher.h"

#include <cstdint>
#include <string>

namespace gorvix {

/// What the game screen needs of the world that plays its level: one play after another
/// (init, buildLevel, start, pause, done), its state and numbers, and the dog's controls. It
/// announces "gameState" when its state changes and "timerTick" when the time left changes.
class IPlayWorld : public platform::EventDispatcher {
public:
    static constexpr const char* GAME_STATE = "gameState";
    static constexpr const char* TIMER_TICK = "timerTick";

    /// `params` without its view container: the world draws where its owner put it.
    virtual void init(const MyWorldParams& params) = 0;
    virtual void buildLevel() = 0;
    virtual void start() = 0;
    /// Ends the play ("notready"); safe to call again.
    virtual void done() = 0;
    virtual bool pause() const = 0;
    virtual void setPause(bool paused) = 0;
    /// Holds (true) or releases the countdown alone, while the hint is open.
    virtual void pauseHint(bool hold) = 0;
    /// Whether a play has set up its view (and so has something to end).
    virtual bool hasView() const = 0;

    /// "success", "failed", "paused", "playing" or "notready".
    virtual std::string gameState() const = 0;
    virtual std::int32_t timeLeft() const = 0;
    virtual std::uint32_t score() const = 0;
    /// 0 to 1.
    virtual double progress() const = 0;

    virtual void moveUp() = 0;
    virtual void moveDown() = 0;
    virtual void moveLeft() = 0;
    virtual void moveRight() = 0;
    virtual void stop() = 0;
};

} // namespace gorvix
