#pragma once

#include <memory>

namespace platform {
class DisplayObject;
}

namespace mobile {

/// A visual with a display node that the maze view puts on its plane. The plane owns the node
/// while it is shown; the view hands it back when it takes the visual off.
class IDisplayVisual {
public:
    virtual ~IDisplayVisual() = default;
    /// The node, wherever it is held; null once the visual has let go of it.
    virtual platform::DisplayObject* displayNode() = 0;
    /// Gives the node to a plane; null when it is already given.
    virtual std::unique_ptr<platform::DisplayObject> releaseDisplayNode() = 0;
    /// Takes the node back from a plane.
    virtual void adoptDisplayNode(std::unique_ptr<platform::DisplayObject> node) = 0;
};

} // namespace mobile
