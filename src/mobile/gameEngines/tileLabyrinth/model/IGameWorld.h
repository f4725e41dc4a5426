#pragma once

#include "mobile/gameEngines/tileLabyrinth/core/Geometry.h"

#include "platform/core/Random.h"

#include <memory>
#include <string>

namespace mobile {

class GameObject;
class IGameVisual;

/// What the game's pieces ask of the game world beyond the engine's World (time, grid, cell
/// geometry, destroyObject, isStarted, pause): blasts, effects, sounds, score, the key and ball
/// counts, signals, the dog and the end of a play. The game world derives from World and
/// implements this; pieces find it on the world they are bound to.
class IGameWorld {
public:
    virtual ~IGameWorld() = default;

    /// The two-phase blast over a rectangle of cells.
    virtual void createExplosion(const Rect& cells) = 0;
    /// Shows an effect animation over a rectangle in view pixels; returns its sprite.
    virtual std::shared_ptr<IGameVisual> createEffect(const std::string& name,
                                                      const Rect& pixels) = 0;
    /// Plays a sound of the catalogue once (or loops times more) under an id.
    virtual void createFXSound(const std::string& id, const std::string& asset, int loops = 0) = 0;
    virtual void stopFXSound(const std::string& id) = 0;
    /// A gain of a kind ("dust", "fly", "kitty") shown at a view position.
    virtual void addScore(const std::string& kind, double x, double y) = 0;

    virtual void addKey() = 0;
    virtual void removeKey() = 0;
    virtual unsigned countKeys() const = 0;

    virtual void addBall() = 0;
    virtual void doneBall() = 0;
    virtual unsigned countRemainingBalls() const = 0;

    /// Every registered piece hears the message, in registration order; a piece destroyed by
    /// an earlier receiver hears nothing.
    virtual void sendSignal(const std::string& message, GameObject* sender) = 0;
    /// The dog is out through the exit: the play is won.
    virtual void playerExit() = 0;
    /// The dog the player steers (kept after its destruction until the next level), or none.
    virtual std::shared_ptr<GameObject> player() const = 0;
    /// The play's source of chance (the wandering monsters).
    virtual platform::IRandom& random() = 0;
};

} // namespace mobile
