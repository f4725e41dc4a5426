/*
 * Draws a texture, or a part of it, at the local origin, and reports bounds of the same size so
 * that layout and picture agree. Without a live texture it draws nothing and its bounds are empty.
 */
#include "platform/display/Bitmap.h"

#include "platform/display/Renderer.h"
#include "platform/display/Texture.h"

namespace platform {

Bitmap::Bitmap(std::shared_ptr<Texture> texture, bool smoothing)
    : m_texture(std::move(texture)), m_smoothing(smoothing) {}

Rect Bitmap::localBounds() const {
    if (!m_texture || m_texture->disposed())
        return {};
    if (m_sourceRect)
        return {0, 0, m_sourceRect->width, m_sourceRect->height};
    return m_texture->bounds();
}

void Bitmap::draw(Renderer& renderer) const {
    if (!m_texture || m_texture->disposed())
        return;
    Rect src = m_sourceRect ? *m_sourceRect : m_texture->bounds();
    renderer.drawTexture(*m_texture, src, {0, 0, src.width, src.height}, m_smoothing);
}

} // namespace platform
