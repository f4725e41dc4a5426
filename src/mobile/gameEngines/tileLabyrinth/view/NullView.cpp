/*
 * Does the bookkeeping of a maze view without display nodes: init() opens it for registrations,
 * enterFrame() counts the frame and advances the visuals, and done() disposes those still listed.
 */
#include "mobile/gameEngines/tileLabyrinth/view/NullView.h"

#include "mobile/gameEngines/tileLabyrinth/view/IGameVisual.h"

#include <algorithm>

namespace mobile {

void NullView::init(IViewContainer* container, const Rect& mazeRect, unsigned planes) {
    m_container = container;
    m_viewRect = mazeRect;
    m_planes = planes;
    m_visuals.takeAll();
    m_paused = false;
}

void NullView::done() {
    auto visuals = m_visuals.takeAll();
    for (auto& visual : visuals)
        if (visual)
            visual->dispose();
    m_container = nullptr;
}

void NullView::registerVisual(std::shared_ptr<IVisual> visual, double x, double y) {
    // Without a container, so before init() or after done(), the visual is ignored and its init()
    // is not called.
    if (!m_container || !visual)
        return;
    visual->init(*this);
    visual->setXY(x, y);
    m_visuals.add(std::move(visual));
}

void NullView::unregisterVisual(IVisual& visual) {
    // The list may hold the last reference, so it is kept until dispose() has returned.
    std::shared_ptr<IVisual> keep = m_visuals.remove(visual);
    visual.dispose();
}

void NullView::togglePause(bool paused) {
    m_paused = paused;
    for (auto& visual : visuals())
        if (auto* game = dynamic_cast<IGameVisual*>(visual.get()))
            game->setPause(paused);
}

void NullView::enterFrame(double time) {
    ++m_frames;
    m_visuals.enterFrame(time);
}

} // namespace mobile
