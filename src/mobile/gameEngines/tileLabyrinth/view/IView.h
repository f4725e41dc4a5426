#pragma once

#include "mobile/gameEngines/tileLabyrinth/core/Geometry.h"

#include <memory>

namespace mobile {

class IViewContainer;
class IVisual;

/// The maze view as the engine drives it. The view holds the registered visuals, advances them
/// once per frame in registration order and disposes a visual when it is unregistered.
class IView {
public:
    virtual ~IView() = default;
    virtual void init(IViewContainer* container, const Rect& mazeRect, unsigned planes) = 0;
    virtual void done() = 0;
    virtual void createDebugPlane() = 0;
    /// The maze in plane pixels; its top-left is (0, 0).
    virtual Rect bounds() const = 0;
    virtual void registerVisual(std::shared_ptr<IVisual> visual, double x, double y) = 0;
    virtual void unregisterVisual(IVisual& visual) = 0;
    virtual void togglePause(bool paused) = 0;
    /// Advances every visual one frame. Visuals removed during the pass are not called again,
    /// visuals added during it are called in the same pass.
    virtual void enterFrame(double time) = 0;
};

} // namespace mobile
