/*
 * Ties an object to its world and its sprite, and releases both again. init listens for the
 * sprite's animation end and hands the sprite to the view; dispose undoes both. Flag and bounds
 * changes reach the world at once, so its lists and cells stay in step, while a new state only
 * marks the object dirty until updateVisual passes it to the sprite.
 */
#include "mobile/gameEngines/tileLabyrinth/core/GameObject.h"

#include "mobile/gameEngines/tileLabyrinth/core/World.h"
#include "mobile/gameEngines/tileLabyrinth/view/IGameVisual.h"
#include "mobile/gameEngines/tileLabyrinth/view/IView.h"

namespace mobile {

GameObject::~GameObject() {
    if (m_visual && m_animEndListener)
        m_visual->events().removeEventListener(m_animEndListener);
}

void GameObject::init(std::string id, World& world, double x, double y,
                      std::shared_ptr<IGameVisual> visual) {
    m_id = std::move(id);
    m_visual = std::move(visual);
    if (m_visual) {
        // Weak, because this object owns the sprite whose dispatcher holds the listener; a strong
        // pointer would close a cycle and neither would be freed.
        std::weak_ptr<GameObject> self = weak_from_this();
        m_animEndListener =
            m_visual->events().addEventListener(IGameVisual::ANIM_END, [self](platform::Event&) {
                if (auto object = self.lock())
                    object->animEndHandler();
            });
    }
    m_bounds = {x, y, 1, 1};
    m_world = &world;
    m_disposed = false;
    if (m_visual && world.view())
        world.view()->registerVisual(m_visual, world.tileToViewX(x), world.tileToViewY(y));
    m_dirty |= DIRTY_STATE;
    onInit();
}

void GameObject::dispose() {
    if (m_disposed)
        return;
    // Set before the hook, so a dispose call from within onDispose returns at once. The hook still
    // sees the world and the sprite, as both are dropped only afterwards.
    m_disposed = true;
    onDispose();
    if (m_visual) {
        if (m_animEndListener)
            m_visual->events().removeEventListener(m_animEndListener);
        m_animEndListener = 0;
        if (m_world && m_world->view())
            m_world->view()->unregisterVisual(*m_visual);
        else
            m_visual->dispose();
        m_visual.reset();
    }
    m_world = nullptr;
}

void GameObject::start() {
    onStart();
}

void GameObject::setFlags(unsigned set, unsigned clear) {
    // Clear wins when a bit is in both masks: flags 1, set 2, clear 2 gives 1.
    m_flags = (m_flags | set) & ~clear;
    if (m_world)
        m_world->onChangeFlags(*this);
}

void GameObject::setXY(double x, double y) {
    Rect old = m_bounds;
    m_bounds.x = x;
    m_bounds.y = y;
    if (m_world)
        m_world->updateObjectRect(*this, old, m_bounds);
}

void GameObject::setBounds(const Rect& bounds) {
    Rect old = m_bounds;
    m_bounds = bounds;
    if (m_world)
        m_world->updateObjectRect(*this, old, m_bounds);
}

void GameObject::setState(const std::string& state) {
    m_state = state;
    m_dirty |= DIRTY_STATE;
}

void GameObject::togglePause(bool) {}

void GameObject::step(double) {}

void GameObject::updateVisual() {
    if (m_visual && (m_dirty & DIRTY_STATE))
        m_visual->setAnimation(m_state);
    m_dirty = 0;
}

void GameObject::animEndHandler() {
    if (isDisposed() || (m_dirty & DIRTY_STATE))
        return;
    onAnimEnd();
}

} // namespace mobile
