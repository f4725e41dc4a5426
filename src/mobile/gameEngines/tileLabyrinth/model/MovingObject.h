#pragma once

#include "mobile/gameEngines/tileLabyrinth/model/ExplodingObject.h"
#include "mobile/gameEngines/tileLabyrinth/model/StdParams.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mobile {

class Tile;

/// A piece that moves from cell to cell. It stands in its target cell from the moment the move
/// begins (every test, blast and other mover finds it there); its sprite then glides over at the
/// piece's speed, measured on the wall clock and capped at 1/24 s of travel per frame, so a slow
/// frame or a pause never makes it jump. At the end of a cell it may chain into the next one
/// without stopping, keeping the overshoot.
class MovingObject : public ExplodingObject {
public:
    /// This order settles ties between directions.
    static constexpr std::array<Point, 4> ALLOWED_DIRECTIONS{DIR_RIGHT, DIR_LEFT, DIR_DOWN, DIR_UP};
    static inline const std::string PS_UP = "up";
    static inline const std::string PS_DOWN = "down";
    static inline const std::string PS_LEFT = "left";
    static inline const std::string PS_RIGHT = "right";

    MovingObject();

    /// The direction of the current or last move; none before the first.
    std::optional<Point> currentDirection() const { return m_movementDir; }
    virtual double speed() const { return m_speed; }
    bool isInMotion() const { return !std::isnan(m_startTime); }
    static bool isMovementState(const std::string& name);
    void die() override;
    void step(double time) override;
    /// The chained move one cell further, keeping the glide's timing and state.
    bool tryMotion(const Point& direction);
    /// May this piece move one cell that way now.
    virtual bool canMoveInDirection(const Point& direction);
    /// May this piece enter that cell, moving that way: the cell's flags must miss its mask and
    /// every occupant must agree.
    bool checkCanEnterCB(const Tile& cell, const Point& direction);
    /// Of the allowed directions, the one closest to (dx, dy); ties go to the earlier one, and
    /// (0, 0) has none.
    static std::optional<Point> getClosestDirection(double dx, double dy);

protected:
    bool startMove(const Point& direction);
    static const std::string& getStateFromDir(const Point& direction);
    /// Places the sprite, in view pixels.
    void arriveAtPosition(double x, double y);
    void doStartMove(const Point& direction);
    void doStopMove();
    /// Enters the cell(s) at (x, y), telling each occupant; false when the mover died on the way.
    bool changeRect(double x, double y);
    void changeToMovementState();
    void changeFromMovementState();

    virtual bool shouldContinueMotion() { return false; }
    virtual void onStartMove() {}
    virtual void onStopMove() {}
    virtual void onEnter(MyGameObject&) {}

    /// The view position of a cell.
    Point cellToView(double x, double y) const;
    /// Where the sprite is now, in view pixels.
    Point spritePosition() const;
    void onInit() override;

    double m_speed = StdParams::SPD_STD;
    std::optional<Point> m_movementDir;
    double m_startTime = std::numeric_limits<double>::quiet_NaN();
    Point m_startPoint;
    Point m_endPoint;
    /// Where the sprite was last put; kept so that a piece without a sprite glides too.
    Point m_spritePos;

private:
    /// The chained move, waiting first for the movers ahead that go the same way to take their
    /// turn of this frame: the step order must not decide whether a follower stops.
    bool chainOn(const Point& direction);
    /// The movers in the next cell that way which go that way too, still moving or come to rest
    /// in this frame.
    std::vector<std::shared_ptr<MovingObject>> leadersAhead(const Point& direction) const;
    bool stoppedThisFrame() const;
    void fallInBehind(const Point& direction);
    bool leaderCameToRest(const Point& direction) const;

    /// The world's step pass in which this piece last came to rest.
    std::uint64_t m_stopPass = 0;
};

} // namespace mobile
