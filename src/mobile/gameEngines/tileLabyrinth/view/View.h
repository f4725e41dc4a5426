#pragma once

#include "mobile/gameEngines/tileLabyrinth/view/IView.h"
#include "mobile/gameEngines/tileLabyrinth/view/VisualList.h"

#include <memory>
#include <vector>

namespace platform {
class DisplayObjectContainer;
class IClock;
class Shape;
class Sprite;
} // namespace platform

namespace mobile {

class ISpriteSheetCache;

/// The maze view: a stack of drawing planes placed at the maze's top-left inside the container's
/// display node, a background shape beneath them, and the registered visuals advanced once per
/// frame in registration order. A container without a display node (a headless run) still gets
/// every visual advanced; nothing is shown. Visuals removed during a pass are not called again
/// and never make the next one miss its turn; visuals added during a pass are called in it.
class View : public IView {
public:
    View(const platform::IClock& clock, std::unique_ptr<ISpriteSheetCache> cache);
    ~View() override;

    void init(IViewContainer* container, const Rect& mazeRect, unsigned planes) override;
    void done() override;
    void createDebugPlane() override;
    Rect bounds() const override { return {0, 0, m_viewRect.width, m_viewRect.height}; }
    void registerVisual(std::shared_ptr<IVisual> visual, double x, double y) override;
    void unregisterVisual(IVisual& visual) override;
    void togglePause(bool paused) override;
    void enterFrame(double time) override;

    /// The plane, or null out of range, without a display node or after done().
    platform::Sprite* getPlane(unsigned index) const;
    /// The maze background shape (null when none is set or there is no display node).
    platform::Shape* background() const { return m_background; }
    /// Puts the shape at the bottom of the container, below every plane; ignored without one.
    void setBackground(std::unique_ptr<platform::Shape> shape);
    platform::Sprite* debugPlane() const { return m_debugPlane; }

    const Rect& viewRect() const { return m_viewRect; }
    IViewContainer* container() const { return m_container; }
    /// The display node the planes live in, or null.
    platform::DisplayObjectContainer* displayNode() const { return m_node; }
    ISpriteSheetCache* spriteSheetCache() const { return m_cache.get(); }
    /// Wall-clock milliseconds, for effects started between frames.
    double now() const;
    /// Live visuals, in registration order.
    std::vector<std::shared_ptr<IVisual>> visuals() const { return m_visuals.live(); }

private:
    void takeOffPlane(IVisual& visual);

    const platform::IClock& m_clock;
    std::unique_ptr<ISpriteSheetCache> m_cache;
    IViewContainer* m_container = nullptr;
    platform::DisplayObjectContainer* m_node = nullptr;
    Rect m_viewRect;
    std::vector<platform::Sprite*> m_planes;
    platform::Shape* m_background = nullptr;
    platform::Sprite* m_debugPlane = nullptr;
    VisualList m_visuals;
};

} // namespace mobile
