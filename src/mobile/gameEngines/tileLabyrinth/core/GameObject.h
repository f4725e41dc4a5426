#pragma once

#include "mobile/gameEngines/tileLabyrinth/core/Geometry.h"

#include "platform/core/EventDispatcher.h"

#include <cstdint>
#include <memory>
#include <string>

namespace mobile {

class IGameVisual;
class World;

/// Anything that lives on the grid. An object covers whole cells, knows its world and its
/// sprite, and has a named state that is also the animation its sprite shows. A destroyed
/// object stays a valid (disposed) object for as long as someone holds it: it then has no world
/// and no sprite, keeps its last bounds, and every hook that still reaches it does nothing.
/// Objects are always held by std::shared_ptr (the world's lists, the walks' copies).
class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    static constexpr unsigned O_ACTIVE = 1;
    static constexpr unsigned O_IMPASSABLE = 2;
    static constexpr unsigned DIRTY_STATE = 4;

    GameObject() = default;
    virtual ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    /// Binds the object to its world at cell (x, y) with its sprite (which may be none).
    void init(std::string id, World& world, double x, double y,
              std::shared_ptr<IGameVisual> visual);
    /// Runs the clean-up once: a second call does nothing.
    void dispose();
    bool isDisposed() const { return m_world == nullptr; }
    void start();

    unsigned flags() const { return m_flags; }
    void setFlags(unsigned set, unsigned clear);

    const std::string& id() const { return m_id; }
    double x() const { return m_bounds.x; }
    double y() const { return m_bounds.y; }
    unsigned z() const { return m_z; }
    IGameVisual* visual() const { return m_visual.get(); }
    World* world() const { return m_world; }

    void setXY(double x, double y);
    const Rect& bounds() const { return m_bounds; }
    void setBounds(const Rect& bounds);

    const std::string& state() const { return m_state; }
    void setState(const std::string& state);

    virtual void togglePause(bool paused);
    virtual void step(double time);
    void updateVisual();
    /// The sprite's "animEnd". Ignored once disposed, and ignored while a new state waits for
    /// the next refresh: that end belongs to the animation of the previous state.
    void animEndHandler();

protected:
    virtual void onInit() {}
    virtual void onDispose() {}
    virtual void onStart() {}
    virtual void onAnimEnd() {}

    /// Subclasses set these in their constructors.
    unsigned m_z = 0;
    unsigned m_flags = 0;

private:
    friend class World;

    std::string m_id;
    World* m_world = nullptr;
    std::shared_ptr<IGameVisual> m_visual;
    platform::ListenerId m_animEndListener = 0;
    Rect m_bounds;
    std::string m_state;
    unsigned m_dirty = 0;
    bool m_disposed = false;

    // Bookkeeping of the world's lists, so that membership checks cost nothing.
    bool m_registered = false;
    bool m_inActiveList = false;
    std::uint64_t m_lastStepPass = 0;
};

} // namespace mobile
