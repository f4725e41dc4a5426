#pragma once

#include <vector>

namespace mobile {

class GameObject;

/// One cell of the maze: the objects over it, newest first, and the union of their flags, so
/// that "may this cell be entered" starts with a single bit test. The cell does not own its
/// objects; the world removes an object from its cells before the object can go away.
class Tile {
public:
    virtual ~Tile() = default;

    unsigned flags() const { return m_flags; }
    /// Newest first.
    const std::vector<GameObject*>& objects() const { return m_objects; }
    bool contains(const GameObject* object) const;

    void addObject(GameObject* object);
    void removeObject(GameObject* object);
    void updateFlags();

private:
    std::vector<GameObject*> m_objects;
    unsigned m_flags = 0;
};

} // namespace mobile
