/*
 * Records drawing calls as a command list and answers bounds and hit questions by walking it. A
 * fill is state that lasts until the next fill or end command, so the order of calls matters.
 * bounds() ignores that state while hitTest() follows it: a rectangle drawn with no fill widens
 * the bounds but cannot be hit.
 */
#include "platform/display/Graphics.h"

#include "platform/display/Texture.h"

namespace platform {

void Graphics::beginFill(std::uint32_t rgb, double alpha) {
    // Bits above the colour are dropped, so 0xFF112233 is stored as 0x112233 and opacity comes
    // from alpha alone.
    m_commands.emplace_back(SolidFill{rgb & 0xFFFFFF, alpha});
}

void Graphics::beginBitmapFill(std::shared_ptr<Texture> texture, const Matrix& matrix, bool repeat,
                               bool smooth) {
    m_commands.emplace_back(BitmapFill{std::move(texture), matrix, repeat, smooth});
}

void Graphics::endFill() {
    m_commands.emplace_back(EndFill{});
}

void Graphics::drawRect(double x, double y, double width, double height) {
    // A negative size draws the same rectangle from its other corner.
    if (width < 0) {
        x += width;
        width = -width;
    }
    if (height < 0) {
        y += height;
        height = -height;
    }
    // Sizes are no longer negative here, since Rect treats those as empty: x 10 with width -4 is
    // stored as x 6, width 4.
    m_commands.emplace_back(DrawRect{{x, y, width, height}});
}

void Graphics::drawBitmapRect(std::shared_ptr<Texture> texture, const Rect& src, const Rect& dst,
                              bool smooth, bool repeat, bool flipX) {
    m_commands.emplace_back(DrawBitmapRect{std::move(texture), src, dst, smooth, repeat, flipX});
}

Rect Graphics::bounds() const {
    Rect r;
    for (const Command& c : m_commands) {
        if (auto* d = std::get_if<DrawRect>(&c))
            r = r.united(d->rect);
        else if (auto* b = std::get_if<DrawBitmapRect>(&c))
            r = r.united(b->dst);
    }
    return r;
}

bool Graphics::hitTest(Point local) const {
    bool filling = false;
    for (const Command& c : m_commands) {
        // A new fill replaces the current one without an endFill() between them.
        if (std::holds_alternative<SolidFill>(c) || std::holds_alternative<BitmapFill>(c))
            filling = true;
        else if (std::holds_alternative<EndFill>(c))
            filling = false;
        else if (auto* d = std::get_if<DrawRect>(&c)) {
            if (filling && d->rect.contains(local))
                return true;
        } else if (auto* b = std::get_if<DrawBitmapRect>(&c)) {
            if (b->dst.contains(local))
                return true;
        }
    }
    return false;
}

} // namespace platform
