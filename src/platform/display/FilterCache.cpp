#include "platform/display/FilterCache.h"

#include <cmath>

namespace platform {

const Texture* DisplayObject::FilterCache::update(const DisplayObject& node) {
    Rect b = node.localBounds();
    if (node.maskRect())
        b = b.intersection(*node.maskRect());
    if (b.isEmpty())
        return nullptr;
    int w = int(std::ceil(b.width)), h = int(std::ceil(b.height));
    if (!picture || picture->width() != w || picture->height() != h) {
        renderer.reset();
        picture = Texture::create(w, h);
        renderer = Renderer::forSurface(picture->surface());
    }
    bounds = {b.x, b.y, double(w), double(h)};
    // Filtered again only when the content changed: a still picture keeps its version, so the
    // frame that shows it has nothing to repaint.
    if (filteredWith != *node.colorMatrixFilter())
        renderer->invalidate();
    if (renderer->redrawTree(node, Matrix::translation(-b.x, -b.y))) {
        picture->applyColorMatrix(*node.colorMatrixFilter());
        filteredWith = *node.colorMatrixFilter();
    }
    return picture.get();
}

} // namespace platform
