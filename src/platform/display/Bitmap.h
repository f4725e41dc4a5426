#pragma once

#include "platform/display/DisplayObject.h"

#include <memory>
#include <optional>

namespace platform {

class Texture;

/// Shows a shared picture, or a rectangle of it, at its natural size (scale it to stretch).
/// dispose() only lets go of this bitmap's handle: the picture lives on for its other holders.
/// Not interactive itself: its hits go to its parent.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<Texture> texture = nullptr, bool smoothing = false);

    const std::shared_ptr<Texture>& texture() const { return m_texture; }
    void setTexture(std::shared_ptr<Texture> texture) { m_texture = std::move(texture); }
    /// The part of the picture shown; the whole picture when none.
    const std::optional<Rect>& sourceRect() const { return m_sourceRect; }
    bool smoothing() const { return m_smoothing; }
    void setSmoothing(bool s) { m_smoothing = s; }
    void dispose() { m_texture.reset(); }

    Rect localBounds() const override;
    bool isInteractive() const override { return false; }
    void draw(Renderer& renderer) const override;

private:
    std::shared_ptr<Texture> m_texture;
    std::optional<Rect> m_sourceRect;
    bool m_smoothing;
};

} // namespace platform
