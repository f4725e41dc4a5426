/*
 * Holds a view's visuals in registration order and lets the list change while a frame pass is
 * walking it. A depth counter tells remove whether it may erase at once or must only empty the
 * slot, and the outermost pass sweeps the empty slots when it ends.
 */
#include "mobile/gameEngines/tileLabyrinth/view/VisualList.h"

#include <algorithm>

namespace mobile {

std::shared_ptr<IVisual> VisualList::remove(IVisual& visual) {
    // From the back: a maze is torn down newest first, so each removal is at the end.
    auto it = std::find_if(m_visuals.rbegin(), m_visuals.rend(),
                           [&](const auto& v) { return v.get() == &visual; });
    if (it == m_visuals.rend())
        return nullptr;
    // Copied before the slot is emptied or erased, so the caller still holds the visual when the
    // list held its last reference.
    std::shared_ptr<IVisual> keep = *it;
    if (m_passDepth > 0) {
        it->reset();
        m_holes = true;
    } else {
        m_visuals.erase(std::next(it).base());
    }
    return keep;
}

void VisualList::enterFrame(double time) {
    ++m_passDepth;
    // Walks by index and re-reads the size, since a visual may add others during its turn and make
    // the vector reallocate. The local shared_ptr keeps the visual alive if it removes itself.
    for (std::size_t i = 0; i < m_visuals.size(); ++i) {
        std::shared_ptr<IVisual> visual = m_visuals[i];
        if (visual)
            visual->enterFrame(time);
    }
    if (--m_passDepth == 0 && m_holes) {
        std::erase(m_visuals, nullptr);
        m_holes = false;
    }
}

std::vector<std::shared_ptr<IVisual>> VisualList::takeAll() {
    auto all = std::move(m_visuals);
    m_visuals.clear();
    m_holes = false;
    return all;
}

std::vector<std::shared_ptr<IVisual>> VisualList::live() const {
    std::vector<std::shared_ptr<IVisual>> live;
    for (const auto& v : m_visuals)
        if (v)
            live.push_back(v);
    return live;
}

bool VisualList::contains(const IVisual* visual) const {
    return visual && std::any_of(m_visuals.begin(), m_visuals.end(),
                                 [&](const auto& v) { return v.get() == visual; });
}

} // namespace mobile
