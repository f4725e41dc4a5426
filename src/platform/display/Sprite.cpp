/*
 * Draws the sprite's own command list; children are not handled here.
 */
#include "platform/display/Sprite.h"

#include "platform/display/Renderer.h"

namespace platform {

void Sprite::draw(Renderer& renderer) const {
    renderer.drawGraphics(m_graphics);
}

} // namespace platform
