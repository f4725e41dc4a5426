#pragma once

#include "mobile/gameEngines/tileLabyrinth/view/IView.h"
#include "mobile/gameEngines/tileLabyrinth/view/VisualList.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace mobile {

/// A view that draws nothing but keeps and advances its visuals like the real one, so that the
/// rules run headless (tests, benchmarks, level checking) with animation ends still arriving.
class NullView : public IView {
public:
    void init(IViewContainer* container, const Rect& mazeRect, unsigned planes) override;
    void done() override;
    void createDebugPlane() override { ++m_debugPlaneRequests; }
    Rect bounds() const override { return {0, 0, m_viewRect.width, m_viewRect.height}; }
    void registerVisual(std::shared_ptr<IVisual> visual, double x, double y) override;
    void unregisterVisual(IVisual& visual) override;
    void togglePause(bool paused) override;
    void enterFrame(double time) override;

    const Rect& viewRect() const { return m_viewRect; }
    unsigned planes() const { return m_planes; }
    /// Live visuals, in registration order.
    std::vector<std::shared_ptr<IVisual>> visuals() const { return m_visuals.live(); }
    bool hasVisual(const IVisual* visual) const { return m_visuals.contains(visual); }
    int debugPlaneRequests() const { return m_debugPlaneRequests; }
    int frames() const { return m_frames; }
    bool paused() const { return m_paused; }

private:
    IViewContainer* m_container = nullptr;
    Rect m_viewRect;
    unsigned m_planes = 0;
    VisualList m_visuals;
    int m_debugPlaneRequests = 0;
    int m_frames = 0;
    bool m_paused = false;
};

} // namespace mobile
