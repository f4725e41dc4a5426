/*
 * Supplies the default manners of board pieces: binding to the game world, refusing or admitting
 * movers, and dying by removal from the world. Derived pieces override these hooks, while movers
 * collect a cell's occupants through occupantsOf() before telling them of an entry.
 */
#include "mobile/gameEngines/tileLabyrinth/model/MyGameObject.h"

#include "mobile/gameEngines/tileLabyrinth/core/Tile.h"
#include "mobile/gameEngines/tileLabyrinth/core/World.h"
#include "mobile/gameEngines/tileLabyrinth/model/IGameWorld.h"
#include "mobile/gameEngines/tileLabyrinth/view/IGameVisual.h"

#include <stdexcept>

namespace mobile {

MyGameObject::MyGameObject() {
    m_flags = O_IMPASSABLE;
    setState(PS_IDLE);
}

void MyGameObject::onInit() {
    m_myWorld = dynamic_cast<IGameWorld*>(world());
    if (!m_myWorld)
        throw std::logic_error("A board piece must be bound to a game world");
}

bool MyGameObject::canEnter(MyGameObject&, const Point&) {
    // Tests this occupant's own flags against its own mask; the mover plays no part, so a plain
    // piece refuses everyone.
    return (flags() & impassableFlags()) == 0;
}

void MyGameObject::enter(MyGameObject&) {}

void MyGameObject::signal(const std::string&, GameObject*) {}

void MyGameObject::die() {
    if (World* w = world())
        w->destroyObject(*this);
}

unsigned MyGameObject::impassableFlags() const {
    return O_SAND | O_IMPASSABLE;
}

Point MyGameObject::visualPosition() const {
    if (IGameVisual* v = visual())
        return {v->x(), v->y()};
    Point p{x(), y()};
    if (World* w = world())
        w->tileToViewPoint(p);
    return p;
}

std::vector<std::shared_ptr<MyGameObject>> MyGameObject::occupantsOf(const Tile& tile) {
    std::vector<std::shared_ptr<MyGameObject>> list;
    list.reserve(tile.objects().size());
    // Shared ownership keeps the listed pieces alive even if one occupant's reaction destroys
    // another; callers must still check isDisposed().
    for (GameObject* object : tile.objects())
        if (auto piece = std::dynamic_pointer_cast<MyGameObject>(object->shared_from_this()))
            list.push_back(std::move(piece));
    return list;
}

} // namespace mobile
