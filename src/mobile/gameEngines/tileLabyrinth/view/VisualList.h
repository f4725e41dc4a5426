#pragma once

#include "mobile/gameEngines/tileLabyrinth/view/IVisual.h"

#include <memory>
#include <vector>

namespace mobile {

/// A view's visuals in registration order. A visual removed while a frame pass walks the list
/// leaves an empty slot that is swept when the pass ends, so no live visual is skipped or
/// stepped twice.
class VisualList {
public:
    void add(std::shared_ptr<IVisual> visual) { m_visuals.push_back(std::move(visual)); }
    /// Takes the visual out; returns it (empty when it was not listed) so it outlives the call.
    std::shared_ptr<IVisual> remove(IVisual& visual);
    /// Every visual's enterFrame, once each.
    void enterFrame(double time);
    /// Empties the list and hands over what it held.
    std::vector<std::shared_ptr<IVisual>> takeAll();
    std::vector<std::shared_ptr<IVisual>> live() const;
    bool contains(const IVisual* visual) const;

private:
    std::vector<std::shared_ptr<IVisual>> m_visuals;
    int m_passDepth = 0;
    bool m_holes = false;
};

} // namespace mobile
