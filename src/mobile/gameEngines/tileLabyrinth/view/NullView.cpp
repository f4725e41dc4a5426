#include "mobile/gameEngines/tileLabyrinth/view/NullView.h"

#include "mobile/gameEngines/tileLabyrinth/view/IGameVisual.h"

#include <algorithm>

namespace mobile {

void NullView::init(IViewContainer* container, const Rect& mazeRect, unsigned planes) {
    m_container = container;
    m_viewRect = mazeRect;
    m_planes = planes;
    m_visuals.clear();
    m_holes = false;
    m_paused = false;
}

void NullView::done() {
    auto visuals = std::move(m_visuals);
    m_visuals.clear();
    for (auto& visual : visuals)
        if (visual)
            visual->dispose();
    m_container = nullptr;
}

void NullView::registerVisual(std::shared_ptr<IVisual> visual, double x, double y) {
    if (!m_container || !visual)
        return;
    visual->init(*this);
    visual->setXY(x, y);
    m_visuals.push_back(std::move(visual));
}

void NullView::unregisterVisual(IVisual& visual) {
    auto it = std::find_if(m_visuals.begin(), m_visuals.end(),
                           [&](const auto& v) { return v.get() == &visual; });
    std::shared_ptr<IVisual> keep;
    if (it != m_visuals.end()) {
        keep = *it;
        if (m_passDepth > 0) {
            it->reset();
            m_holes = true;
        } else {
            m_visuals.erase(it);
        }
    }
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
    ++m_passDepth;
    for (size_t i = 0; i < m_visuals.size(); ++i) {
        std::shared_ptr<IVisual> visual = m_visuals[i];
        if (visual)
            visual->enterFrame(time);
    }
    if (--m_passDepth == 0)
        compact();
}

void NullView::compact() {
    if (!m_holes)
        return;
    std::erase(m_visuals, nullptr);
    m_holes = false;
}

std::vector<std::shared_ptr<IVisual>> NullView::visuals() const {
    std::vector<std::shared_ptr<IVisual>> live;
    for (const auto& v : m_visuals)
        if (v)
            live.push_back(v);
    return live;
}

bool NullView::hasVisual(const IVisual* visual) const {
    return std::any_of(m_visuals.begin(), m_visuals.end(),
                       [&](const auto& v) { return v.get() == visual; });
}

} // namespace mobile
