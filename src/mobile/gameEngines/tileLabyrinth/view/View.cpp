/*
 * Hosts the maze's visuals in a display container: init() adds one sprite per plane,
 * registerVisual() moves a visual's node onto its plane and lists the visual, enterFrame()
 * advances the list, and done() takes it all down. Nodes change owner on the way, from visual to
 * plane and back, so a visual is taken off its plane before it is disposed. The container's node
 * is only borrowed.
 */
#include "mobile/gameEngines/tileLabyrinth/view/View.h"

#include "mobile/gameEngines/tileLabyrinth/view/DisplayViewContainer.h"
#include "mobile/gameEngines/tileLabyrinth/view/IDisplayVisual.h"
#include "mobile/gameEngines/tileLabyrinth/view/IGameVisual.h"
#include "mobile/gameEngines/tileLabyrinth/view/ISpriteSheetCache.h"

#include "platform/core/Clock.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

#include <algorithm>

namespace mobile {

View::View(const platform::IClock& clock, std::unique_ptr<ISpriteSheetCache> cache)
    : m_clock(clock), m_cache(std::move(cache)) {}

View::~View() {
    done();
}

void View::init(IViewContainer* container, const Rect& mazeRect, unsigned planes) {
    m_container = container;
    auto* display = dynamic_cast<DisplayViewContainer*>(container);
    // Another kind of container leaves m_node null: no planes are made, yet visuals are still
    // registered and advanced.
    m_node = display ? &display->node() : nullptr;
    m_viewRect = mazeRect;
    m_planes.clear();
    if (m_node)
        for (unsigned i = 0; i < planes; ++i) {
            auto* plane = m_node->addChild(std::make_unique<platform::Sprite>());
            // Moves the plane's origin to the maze corner: with the rectangle at (40, 60), a
            // visual at (10, 10) appears at (50, 70) in the container's node.
            plane->setPosition(mazeRect.x, mazeRect.y);
            plane->setMouseEnabled(false);
            m_planes.push_back(plane);
        }
    m_visuals.takeAll();
}

void View::done() {
    auto visuals = m_visuals.takeAll();
    // Newest first, so each node leaves from the end of its plane.
    for (auto it = visuals.rbegin(); it != visuals.rend(); ++it)
        if (*it) {
            takeOffPlane(**it);
            (*it)->dispose();
        }
    // The visuals must have their nodes back by now, because a removed plane is destroyed together
    // with the nodes still on it.
    if (m_node) {
        if (m_background)
            m_node->removeChild(m_background);
        if (m_debugPlane)
            m_node->removeChild(m_debugPlane);
        for (auto* plane : m_planes)
            m_node->removeChild(plane);
    }
    m_background = nullptr;
    m_debugPlane = nullptr;
    m_planes.clear();
    m_node = nullptr;
    m_container = nullptr;
    // Comes after the visuals are disposed, since they may refer to cached atlases until then.
    if (m_cache)
        m_cache->clearCache();
}

void View::createDebugPlane() {
    if (!m_debugPlane && m_node)
        m_debugPlane = m_node->addChild(std::make_unique<platform::Sprite>());
}

platform::Sprite* View::getPlane(unsigned index) const {
    return index < m_planes.size() ? m_planes[index] : nullptr;
}

void View::setBackground(std::unique_ptr<platform::Shape> shape) {
    if (!m_node)
        return;
    if (m_background)
        m_node->removeChild(m_background);
    // Index 0 puts the background beneath the planes; a null shape just removes the old one.
    m_background = shape ? m_node->addChildAt(std::move(shape), 0) : nullptr;
}

double View::now() const {
    return static_cast<double>(m_clock.nowMs());
}

void View::registerVisual(std::shared_ptr<IVisual> visual, double x, double y) {
    if (!m_container || !visual)
        return;
    visual->init(*this);
    visual->setXY(x, y);
    // A plane number out of range leaves the node with its visual, which is then advanced but not
    // shown.
    if (auto* plane = getPlane(visual->plane()))
        if (auto* display = dynamic_cast<IDisplayVisual*>(visual.get()))
            if (auto node = display->releaseDisplayNode())
                plane->addChild(std::move(node));
    m_visuals.add(std::move(visual));
}

void View::takeOffPlane(IVisual& visual) {
    auto* display = dynamic_cast<IDisplayVisual*>(&visual);
    if (!display)
        return;
    platform::DisplayObject* node = display->displayNode();
    // The parent check leaves alone a node that was never put on this plane or has since moved
    // elsewhere.
    if (auto* plane = getPlane(visual.plane()); plane && node && node->parent() == plane)
        display->adoptDisplayNode(plane->removeChild(node));
}

void View::unregisterVisual(IVisual& visual) {
    // Keeps the visual alive through the two calls below, as the list may hold the last reference.
    std::shared_ptr<IVisual> keep = m_visuals.remove(visual);
    takeOffPlane(visual);
    visual.dispose();
}

void View::togglePause(bool paused) {
    for (auto& visual : visuals())
        if (auto* game = dynamic_cast<IGameVisual*>(visual.get()))
            game->setPause(paused);
}

void View::enterFrame(double time) {
    m_visuals.enterFrame(time);
}

} // namespace mobile
