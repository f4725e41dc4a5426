/*
 * Draws a texture into the box that layout gives it, first turning a picture id into a texture if
 * one was set. Setting a source only marks the component invalid; the id is looked up when
 * properties are committed, and size and drawing then follow from m_texture and m_density. Without
 * a texture the image measures 0 by 0 and draws nothing.
 */
#include "platform/ui/Image.h"

#include "platform/display/Texture.h"
#include "platform/ui/UIContext.h"

#include <algorithm>

namespace platform {

Image::Image(std::shared_ptr<Texture> texture, double density) {
    setSource(std::move(texture), density);
}

void Image::setSource(std::shared_ptr<Texture> texture, double density) {
    m_pictureId.clear();
    m_idPending = false;
    m_texture = std::move(texture);
    m_density = density > 0 ? density : 1;
    invalidateSize();
    invalidateDisplayList();
}

void Image::setSource(const std::string& pictureId) {
    m_texture.reset();
    m_pictureId = pictureId;
    m_idPending = !pictureId.empty();
    invalidateProperties();
    invalidateSize();
    invalidateDisplayList();
}

void Image::setScaleMode(ScaleMode m) {
    if (m_scaleMode != m) {
        m_scaleMode = m;
        invalidateDisplayList();
    }
}

void Image::setSmooth(bool s) {
    if (m_smooth != s) {
        m_smooth = s;
        invalidateDisplayList();
    }
}

void Image::commitProperties() {
    UIComponent::commitProperties();
    if (m_idPending) {
        // Without a context the flag stays set, so a later properties pass tries again; once
        // asked, the id is not looked up again even if no texture came back.
        if (UIContext* ctx = context()) {
            m_idPending = false;
            UIContext::Picture p = ctx->picture(m_pictureId);
            m_texture = p.texture;
            m_density = p.density > 0 ? p.density : 1;
            if (m_texture)
                dispatchEvent(Event(READY));
        }
    }
}

void Image::measure() {
    if (!m_texture) {
        setMeasuredSize(0, 0);
        return;
    }
    setMeasuredSize(m_texture->width() / m_density, m_texture->height() / m_density);
}

void Image::updateDisplayList(double width, double height) {
    graphics().clear();
    if (!m_texture || m_texture->width() == 0 || m_texture->height() == 0 || width <= 0 ||
        height <= 0)
        return;
    Rect src = m_texture->bounds();
    Rect dst{0, 0, width, height};
    double sx = width / src.width, sy = height / src.height;
    if (m_scaleMode == ScaleMode::Letterbox) {
        // A 200 x 100 picture in a 100 x 100 box has s 0.5 and lands at (0, 25) as 100 x 50.
        double s = std::min(sx, sy);
        dst = {(width - src.width * s) / 2, (height - src.height * s) / 2, src.width * s,
               src.height * s};
    } else if (m_scaleMode == ScaleMode::Zoom) {
        // Crop the picture instead of drawing outside the box.
        double s = std::max(sx, sy);
        // The same picture has s 1 here, so its middle 100 x 100 pixels, from x 50, fill the box.
        double w = width / s, h = height / s;
        src = {(src.width - w) / 2, (src.height - h) / 2, w, h};
    }
    graphics().drawBitmapRect(m_texture, src, dst, m_smooth);
}

} // namespace platform
