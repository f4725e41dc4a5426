#pragma once

#include "mobile/gameEngines/tileLabyrinth/core/GameObject.h"
#include "mobile/gameEngines/tileLabyrinth/core/Geometry.h"

#include <memory>
#include <string>
#include <vector>

namespace mobile {

class IGameWorld;
class Tile;

/// The base of every board piece: how pieces meet. A mover may enter a cell when the cell's
/// flags miss the mover's impassable mask and every occupant agrees (canEnter); entering then
/// tells each occupant (enter). A plain piece is an inactive wall.
class MyGameObject : public GameObject {
public:
    static constexpr unsigned O_SAND = 4;
    static inline const std::string PS_IDLE = "idle";
    static constexpr Point DIR_RIGHT{1, 0};
    static constexpr Point DIR_LEFT{-1, 0};
    static constexpr Point DIR_UP{0, -1};
    static constexpr Point DIR_DOWN{0, 1};

    MyGameObject();

    /// The game world this piece is bound to; none once disposed.
    IGameWorld* myWorld() const { return isDisposed() ? nullptr : m_myWorld; }

    virtual bool canEnter(MyGameObject& mover, const Point& direction);
    virtual void enter(MyGameObject& mover);
    virtual void signal(const std::string& message, GameObject* sender);
    virtual bool isCreature() const { return false; }
    /// Struck by a blast.
    virtual void die();
    /// The cell flags that stop this piece when it moves.
    virtual unsigned impassableFlags() const;

    /// The sprite's position in view pixels (the cell's when there is no sprite).
    Point visualPosition() const;

    /// The pieces over a cell, newest first, held so that none goes away during a walk.
    static std::vector<std::shared_ptr<MyGameObject>> occupantsOf(const Tile& tile);

protected:
    void onInit() override;

private:
    IGameWorld* m_myWorld = nullptr;
};

} // namespace mobile
