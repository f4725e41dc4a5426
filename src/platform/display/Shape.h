#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

namespace platform {

/// A leaf that draws a Graphics command list. Not interactive itself: its hits go to its parent.
class Shape : public DisplayObject {
public:
    Graphics& graphics() { return m_graphics; }
    const Graphics& graphics() const { return m_graphics; }

    Rect localBounds() const override { return m_graphics.bounds(); }
    bool isInteractive() const override { return false; }
    void draw(Renderer& renderer) const override;

protected:
    bool hitTestLocal(Point local) const override { return m_graphics.hitTest(local); }

private:
    Graphics m_graphics;
};

} // namespace platform
