/*
 * Draws a shape by handing its command list to the renderer.
 */
#include "platform/display/Shape.h"

#include "platform/display/Renderer.h"

namespace platform {

void Shape::draw(Renderer& renderer) const {
    renderer.drawGraphics(m_graphics);
}

} // namespace platform
