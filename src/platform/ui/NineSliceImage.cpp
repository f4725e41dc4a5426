/*
 * Cuts a texture into a 3 x 3 grid and draws each cell into the matching cell of a target box.
 * slices() does the arithmetic alone and serves two paths: updateDisplayList() redraws the
 * component at its current size, and bake() draws into a new texture without needing a component.
 */
#include "platform/ui/NineSliceImage.h"

#include "platform/display/Shape.h"
#include "platform/display/Texture.h"

#include <algorithm>

namespace platform {

NineSliceImage::NineSliceImage(std::shared_ptr<Texture> texture, Rect centre) {
    setSource(std::move(texture), centre);
}

void NineSliceImage::setSource(std::shared_ptr<Texture> texture, Rect centre) {
    m_texture = std::move(texture);
    m_centre = centre;
    // The measured size comes from the texture and the drawing from both values, so both passes
    // are asked for.
    invalidateSize();
    invalidateDisplayList();
}

std::vector<std::pair<Rect, Rect>> NineSliceImage::slices(const Rect& picture, const Rect& centre,
                                                          double width, double height) {
    // Column and row edges in the picture and in the box; corners shrink when the box is
    // smaller than both corners together.
    double left = centre.left() - picture.left(), right = picture.right() - centre.right();
    double top = centre.top() - picture.top(), bottom = picture.bottom() - centre.bottom();
    // Corners 20 + 20 in a box 30 wide give 0.75, so the columns fall at 0, 15, 15, 30 and the
    // empty middle is dropped. At width 200 the factor is 1 and they fall at 0, 20, 180, 200. The
    // small floor avoids dividing by zero when the centre spans the whole picture.
    double fx = std::min(1.0, width / std::max(1e-9, left + right));
    double fy = std::min(1.0, height / std::max(1e-9, top + bottom));
    double sx[4] = {picture.left(), centre.left(), centre.right(), picture.right()};
    double sy[4] = {picture.top(), centre.top(), centre.bottom(), picture.bottom()};
    double dx[4] = {0, left * fx, width - right * fx, width};
    double dy[4] = {0, top * fy, height - bottom * fy, height};
    std::vector<std::pair<Rect, Rect>> out;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            Rect src{sx[c], sy[r], sx[c + 1] - sx[c], sy[r + 1] - sy[r]};
            Rect dst{dx[c], dy[r], dx[c + 1] - dx[c], dy[r + 1] - dy[r]};
            if (!src.isEmpty() && !dst.isEmpty())
                out.emplace_back(src, dst);
        }
    return out;
}

std::shared_ptr<Texture> NineSliceImage::bake(const std::shared_ptr<Texture>& texture, Rect centre,
                                              int width, int height) {
    // The new texture is at least 1 x 1, but slices() gets the size as passed, so a zero width or
    // height draws nothing.
    auto out = Texture::create(std::max(1, width), std::max(1, height));
    if (!texture)
        return out;
    Shape shape;
    for (auto& [src, dst] : slices(texture->bounds(), centre, width, height))
        shape.graphics().drawBitmapRect(texture, src, dst, true);
    out->draw(shape);
    return out;
}

void NineSliceImage::measure() {
    if (m_texture)
        setMeasuredSize(m_texture->width(), m_texture->height());
    else
        setMeasuredSize(0, 0);
}

void NineSliceImage::updateDisplayList(double width, double height) {
    // Cleared before the null test, so removing the source also removes the old picture.
    graphics().clear();
    if (!m_texture)
        return;
    for (auto& [src, dst] : slices(m_texture->bounds(), m_centre, width, height))
        graphics().drawBitmapRect(m_texture, src, dst, true);
}

} // namespace platform
