#include "mobile/gameEngines/tileLabyrinth/model/MovingObject.h"

#include "mobile/gameEngines/tileLabyrinth/core/Tile.h"
#include "mobile/gameEngines/tileLabyrinth/core/World.h"
#include "mobile/gameEngines/tileLabyrinth/view/IGameVisual.h"

#include <cmath>

namespace mobile {

MovingObject::MovingObject() {
    m_z = 1;
    m_flags = O_ACTIVE;
}

bool MovingObject::isMovementState(const std::string& name) {
    return name == PS_UP || name == PS_DOWN || name == PS_LEFT || name == PS_RIGHT;
}

void MovingObject::die() {
    m_speed = 0;
    MyGameObject::die();
}

Point MovingObject::cellToView(double x, double y) const {
    Point p{x, y};
    world()->tileToViewPoint(p);
    return p;
}

void MovingObject::onInit() {
    ExplodingObject::onInit();
    m_spritePos = cellToView(x(), y());
}

Point MovingObject::spritePosition() const {
    if (IGameVisual* v = visual())
        return {v->x(), v->y()};
    return m_spritePos;
}

void MovingObject::arriveAtPosition(double x, double y) {
    m_spritePos = {x, y};
    if (IGameVisual* v = visual())
        v->setXY(x, y);
}

const std::string& MovingObject::getStateFromDir(const Point& d) {
    if (d.y < 0)
        return PS_UP;
    if (d.y > 0)
        return PS_DOWN;
    if (d.x < 0)
        return PS_LEFT;
    if (d.x > 0)
        return PS_RIGHT;
    return PS_IDLE;
}

void MovingObject::changeToMovementState() {
    if (isMovementState(state()) || state() == PS_IDLE)
        setState(getStateFromDir(*m_movementDir));
}

void MovingObject::changeFromMovementState() {
    if (isMovementState(state()))
        setState(PS_IDLE);
}

bool MovingObject::checkCanEnterCB(const Tile& cell, const Point& direction) {
    if (cell.flags() & impassableFlags())
        return false;
    for (GameObject* object : cell.objects()) {
        auto* piece = dynamic_cast<MyGameObject*>(object);
        if (piece && piece != this && !piece->canEnter(*this, direction))
            return false;
    }
    return true;
}

bool MovingObject::canMoveInDirection(const Point& d) {
    if (isDisposed())
        return false;
    Tile* cell = world()->grid()->getEl(static_cast<std::int32_t>(std::round(x() + d.x)),
                                        static_cast<std::int32_t>(std::round(y() + d.y)));
    return cell && checkCanEnterCB(*cell, d);
}

bool MovingObject::startMove(const Point& direction) {
    // Without a cell size there is nothing to glide over: the piece stays put.
    if (isDisposed() || isInMotion() || !(world()->tileSizeX() > 0) ||
        !canMoveInDirection(direction))
        return false;
    doStartMove(direction);
    return true;
}

void MovingObject::doStartMove(const Point& d) {
    m_movementDir = d;
    m_startPoint = cellToView(x(), y());
    m_endPoint = cellToView(x() + d.x, y() + d.y);
    m_startTime = world()->currentTime();
    changeToMovementState();
    onStartMove();
    if (!isDisposed() && changeRect(x() + d.x, y() + d.y))
        fallInBehind(d);
}

void MovingObject::fallInBehind(const Point& d) {
    // Setting off into the cell a piece ahead has just left, the same way at the same speed,
    // this piece takes that piece's timing one cell back, so that the two pass their cells in
    // the same frames however unevenly the frames fall.
    const double v = speed() * world()->tileSizeX();
    if (!(v > 0))
        return;
    const double now = world()->currentTime();
    for (const auto& leader : leadersAhead(d)) {
        if (!leader->isInMotion() || std::abs(leader->speed() - speed()) > 1e-9)
            continue;
        // When the leader passed the start of the cell it glides over now.
        Point cellStart =
            Geometry::difference(leader->m_endPoint, Geometry::scale(d, world()->tileSizeX()));
        double ahead = Geometry::dot(Geometry::difference(leader->m_startPoint, cellStart), d);
        double passed = leader->m_startTime - ahead / v * 1000;
        if (passed <= now && now - passed < 1000 / speed()) {
            m_startTime = passed;
            return;
        }
    }
}

bool MovingObject::changeRect(double nx, double ny) {
    std::shared_ptr<GameObject> keep = shared_from_this();
    Rect target{nx, ny, bounds().width, bounds().height};
    // Every newly covered cell's occupants as they stand when the entry begins.
    std::vector<const Tile*> cells = world()->grid()->accumulateForEachInRectDiff(
        target, bounds(),
        [](Tile& tile, std::vector<const Tile*> list) {
            list.push_back(&tile);
            return list;
        },
        std::vector<const Tile*>{});
    std::vector<std::shared_ptr<MyGameObject>> occupants;
    for (const Tile* cell : cells)
        for (auto& o : occupantsOf(*cell))
            occupants.push_back(std::move(o));
    for (const auto& occupant : occupants) {
        if (isDisposed())
            return false;
        if (occupant.get() == this || occupant->isDisposed())
            continue;
        onEnter(*occupant);
        if (isDisposed())
            return false;
        if (!occupant->isDisposed())
            occupant->enter(*this);
    }
    if (isDisposed())
        return false;
    setXY(nx, ny);
    return true;
}

bool MovingObject::tryMotion(const Point& d) {
    if (isDisposed())
        return false;
    if (isInMotion() && m_movementDir && !(*m_movementDir == d))
        return false;
    if (!(world()->tileSizeX() > 0))
        return false;
    Rect next{x() + d.x, y() + d.y, bounds().width, bounds().height};
    if (!world()->isValidTileRect(next))
        return false;
    bool open = world()->grid()->checkForEachInRectDiff(
        next, bounds(), [&](Tile& cell) { return checkCanEnterCB(cell, d); });
    if (!open)
        return false;
    changeRect(next.x, next.y);
    return true;
}

void MovingObject::doStopMove() {
    m_startTime = std::numeric_limits<double>::quiet_NaN();
    m_stopPass = world()->stepPass();
    Point here = cellToView(x(), y());
    arriveAtPosition(here.x, here.y);
    changeFromMovementState();
    onStopMove();
}

void MovingObject::step(double time) {
    if (isDisposed() || !isInMotion() || !m_movementDir)
        return;
    const Point dir = *m_movementDir;
    double v = speed() * world()->tileSizeX();
    Point target =
        Geometry::sum(m_startPoint, Geometry::scale(dir, v * (time - m_startTime) / 1000));
    Point here = spritePosition();
    Point d = Geometry::difference(target, here);
    double len = Geometry::length(d);
    double cap = v / 24;
    if (len > cap)
        d = Geometry::scale(d, cap / len);
    Point p = Geometry::sum(here, d);
    double f = Geometry::simpleRatio(m_startPoint, p, m_endPoint);
    if (std::isnan(f) || f < 0) {
        doStopMove();
    } else if (f > 1 + Geometry::GEOMETRIC_EPSILON) {
        // Exact frame times often end a glide exactly at its cell: that tie must not be
        // settled by rounding noise, or two pieces with the same timing would part.
        // Asked once: a wanderer draws its chance to go on with every question.
        const bool goOn = shouldContinueMotion();
        if (goOn && chainOn(dir)) {
            if (isDisposed())
                return;
            arriveAtPosition(p.x, p.y);
            m_startPoint = p;
            m_endPoint = cellToView(x(), y());
            m_startTime = time;
        } else if (isDisposed()) {
            return;
        } else if (goOn && leaderCameToRest(dir)) {
            // The piece ahead came to rest in this very frame. Having set off at least a frame
            // after it, this one comes to rest a frame after it too: it waits at its cell's end
            // and settles (or runs on, if the way has opened) in the next frame.
            arriveAtPosition(m_endPoint.x, m_endPoint.y);
        } else {
            doStopMove();
        }
    } else {
        arriveAtPosition(p.x, p.y);
    }
}

bool MovingObject::stoppedThisFrame() const {
    return !isInMotion() && m_stopPass != 0 && m_stopPass == world()->stepPass();
}

std::vector<std::shared_ptr<MovingObject>> MovingObject::leadersAhead(const Point& d) const {
    std::vector<std::shared_ptr<MovingObject>> leaders;
    Tile* cell = world()->grid()->getEl(static_cast<std::int32_t>(std::round(x() + d.x)),
                                        static_cast<std::int32_t>(std::round(y() + d.y)));
    if (!cell)
        return leaders;
    for (auto& occupant : occupantsOf(*cell)) {
        auto mover = std::dynamic_pointer_cast<MovingObject>(occupant);
        if (mover && mover.get() != this && !mover->isDisposed() && mover->m_movementDir &&
            *mover->m_movementDir == d && (mover->isInMotion() || mover->stoppedThisFrame()))
            leaders.push_back(std::move(mover));
    }
    return leaders;
}

bool MovingObject::leaderCameToRest(const Point& d) const {
    for (const auto& leader : leadersAhead(d))
        if (leader->stoppedThisFrame())
            return true;
    return false;
}

bool MovingObject::chainOn(const Point& d) {
    if (tryMotion(d))
        return true;
    bool waited = false;
    for (const auto& leader : leadersAhead(d))
        if (leader->isInMotion())
            waited = world()->stepAhead(*leader) || waited;
    return waited && !isDisposed() && tryMotion(d);
}

std::optional<Point> MovingObject::getClosestDirection(double dx, double dy) {
    std::optional<Point> best;
    double bestDot = 0;
    for (const Point& d : ALLOWED_DIRECTIONS) {
        double dot = d.x * dx + d.y * dy;
        if (dot > bestDot) {
            bestDot = dot;
            best = d;
        }
    }
    return best;
}

} // namespace mobile
