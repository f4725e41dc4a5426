/*
 * Keeps a cell's object list and the cached union of the objects' flags. Adding can simply merge
 * bits, but removing rebuilds the union, since another object may still carry the same bit. An
 * object that changes its flags in place needs updateFlags.
 */
#include "mobile/gameEngines/tileLabyrinth/core/Tile.h"

#include "mobile/gameEngines/tileLabyrinth/core/GameObject.h"

#include <algorithm>

namespace mobile {

bool Tile::contains(const GameObject* object) const {
    return std::find(m_objects.begin(), m_objects.end(), object) != m_objects.end();
}

void Tile::addObject(GameObject* object) {
    m_objects.insert(m_objects.begin(), object);
    m_flags |= object->flags();
}

void Tile::removeObject(GameObject* object) {
    auto it = std::find(m_objects.begin(), m_objects.end(), object);
    if (it == m_objects.end())
        return;
    m_objects.erase(it);
    updateFlags();
}

void Tile::updateFlags() {
    unsigned flags = 0;
    for (const GameObject* object : m_objects)
        flags |= object->flags();
    m_flags = flags;
}

} // namespace mobile
