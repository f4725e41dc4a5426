#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"

namespace platform {

/// A container with a Graphics list of its own, drawn beneath its children. A hit on its own
/// filled rectangles (even fully transparent ones) targets the sprite itself.
class Sprite : public DisplayObjectContainer {
public:
    Graphics& graphics() { return m_graphics; }
    const Graphics& graphics() const { return m_graphics; }

    void draw(Renderer& renderer) const override;

protected:
    Rect ownContentBounds() const override { return m_graphics.bounds(); }
    bool hitTestLocal(Point local) const override { return m_graphics.hitTest(local); }

private:
    Graphics m_graphics;
};

} // namespace platform
