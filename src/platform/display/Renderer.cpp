#include "platform/display/Renderer.h"

#include "platform/core/Log.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/FilterCache.h"
#include "platform/display/Graphics.h"
#include "platform/display/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace platform {

namespace {
SDL_Color toColor(std::uint32_t argb) {
    return {Uint8((argb >> 16) & 0xFF), Uint8((argb >> 8) & 0xFF), Uint8(argb & 0xFF),
            Uint8(argb >> 24)};
}

Uint8 unit255(double v) {
    return Uint8(std::lround(std::clamp(v, 0.0, 1.0) * 255));
}

/// Whole pixels of a clip rectangle, rounded outwards-in so adjacent clips do not overlap.
SDL_Rect pixelRect(const Rect& r) {
    int l = int(std::lround(r.x)), t = int(std::lround(r.y));
    int rr = int(std::lround(r.right())), b = int(std::lround(r.bottom()));
    return {l, t, std::max(0, rr - l), std::max(0, b - t)};
}
} // namespace

Renderer::Renderer(SDL_Renderer* renderer, bool software)
    : m_renderer(renderer), m_software(software) {
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
}

Renderer::~Renderer() {
    // Textures check this flag: SDL frees their GPU copies together with the renderer.
    *m_alive = false;
    SDL_DestroyRenderer(m_renderer);
}

std::unique_ptr<Renderer> Renderer::forWindow(SDL_Window* window) {
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    bool software = false;
    if (!r) {
        Log::info(std::string("no hardware renderer (") + SDL_GetError() + "), using software");
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        software = true;
    }
    if (!r)
        throw std::runtime_error(std::string("cannot create a renderer: ") + SDL_GetError());
    SDL_RendererInfo info;
    int maxSide = 0;
    if (SDL_GetRendererInfo(r, &info) == 0) {
        software = software || (info.flags & SDL_RENDERER_SOFTWARE);
        maxSide = std::min(info.max_texture_width, info.max_texture_height);
    }
    auto renderer = std::unique_ptr<Renderer>(new Renderer(r, software));
    renderer->m_maxTextureSide = maxSide;
    return renderer;
}

std::unique_ptr<Renderer> Renderer::forSurface(SDL_Surface* target) {
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    if (!r)
        throw std::runtime_error(std::string("cannot create a software renderer: ") +
                                 SDL_GetError());
    return std::unique_ptr<Renderer>(new Renderer(r, true));
}

void Renderer::setLogicalSize(int width, int height) {
    SDL_RenderSetLogicalSize(m_renderer, width, height);
}

void Renderer::setTransform(const Matrix& matrix, const ColorTransform& color) {
    m_matrix = matrix;
    m_color = color;
}

void Renderer::renderFrame(const DisplayObject& root, std::uint32_t clearArgb) {
    SDL_Color c = toColor(clearArgb);
    m_clips.clear();
    applyClip();
    int w = 0, h = 0;
    SDL_RenderGetLogicalSize(m_renderer, &w, &h);
    if (w > 0 && h > 0) {
        // Letterbox bars stay black; the background colour fills the logical screen only.
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
        SDL_RenderClear(m_renderer);
        SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
        SDL_Rect all{0, 0, w, h};
        SDL_RenderFillRect(m_renderer, &all);
    } else {
        SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
        SDL_RenderClear(m_renderer);
    }
    drawTree(root);
}

void Renderer::present() {
    SDL_RenderPresent(m_renderer);
}

void Renderer::drawTree(const DisplayObject& node, const Matrix& base,
                        const ColorTransform& baseColor, bool includeOwnPlacement) {
    Matrix savedM = m_matrix;
    ColorTransform savedC = m_color;
    drawNode(node, base, baseColor, includeOwnPlacement);
    m_matrix = savedM;
    m_color = savedC;
    SDL_RenderFlush(m_renderer);
}

void Renderer::drawNode(const DisplayObject& node, const Matrix& parent,
                        const ColorTransform& color, bool includeOwnPlacement) {
    if (!node.visible())
        return;
    Matrix m = parent;
    ColorTransform c = color;
    if (includeOwnPlacement) {
        if (node.alpha() <= 0)
            return;
        m = node.transformMatrix().concat(parent);
        ColorTransform own = node.colorTransform();
        own.alphaMultiplier *= node.alpha();
        c = own.concat(color);
    }
    m_matrix = m;
    m_color = c;
    // A filtered object is drawn as its filtered picture; a capture of the object itself (not
    // placed) leaves its filter out, as its placement.
    if (includeOwnPlacement && node.colorMatrixFilter()) {
        auto& cache = node.filterCache();
        if (const Texture* picture = cache.update(node)) {
            m_matrix = m;
            m_color = c;
            drawTexture(*picture, picture->bounds(), cache.bounds, false);
        }
        return;
    }
    bool clipped = false;
    if (node.maskRect()) {
        if (!pushClip(*node.maskRect()))
            return;
        clipped = true;
    }
    node.draw(*this);
    if (auto* container = dynamic_cast<const DisplayObjectContainer*>(&node)) {
        for (int i = 0; i < container->numChildren(); ++i)
            drawNode(*container->getChildAt(i), m, c, true);
    }
    if (clipped)
        popClip();
}

bool Renderer::pushClip(const Rect& local) {
    Rect out = m_matrix.transformRect(local);
    if (!m_clips.empty())
        out = out.intersection(m_clips.back());
    SDL_Rect px = pixelRect(out);
    if (px.w <= 0 || px.h <= 0)
        return false;
    m_clips.push_back(Rect{double(px.x), double(px.y), double(px.w), double(px.h)});
    applyClip();
    return true;
}

void Renderer::popClip() {
    if (!m_clips.empty())
        m_clips.pop_back();
    applyClip();
}

void Renderer::applyClip() {
    if (m_clips.empty()) {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        return;
    }
    SDL_Rect px = pixelRect(m_clips.back());
    SDL_RenderSetClipRect(m_renderer, &px);
}

void Renderer::drawQuad(SDL_Texture* texture, int texW, int texH, const Rect& src, const Rect& dst,
                        std::uint32_t modArgb, bool flipX, bool flipY) {
    SDL_Color mod = toColor(modArgb);
    const Matrix& m = m_matrix;
    if (m.isAxisAligned()) {
        // Scales and mirrors only: a plain (possibly flipped) rectangle copy, exact in software.
        double x0 = m.a * dst.x + m.tx, x1 = m.a * dst.right() + m.tx;
        double y0 = m.d * dst.y + m.ty, y1 = m.d * dst.bottom() + m.ty;
        if (x1 < x0) {
            std::swap(x0, x1);
            flipX = !flipX;
        }
        if (y1 < y0) {
            std::swap(y0, y1);
            flipY = !flipY;
        }
        SDL_FRect d{float(x0), float(y0), float(x1 - x0), float(y1 - y0)};
        int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
        if (!texture) {
            SDL_SetRenderDrawColor(m_renderer, mod.r, mod.g, mod.b, mod.a);
            SDL_RenderFillRectF(m_renderer, &d);
            return;
        }
        SDL_Rect s{int(std::lround(src.x)), int(std::lround(src.y)), int(std::lround(src.width)),
                   int(std::lround(src.height))};
        SDL_SetTextureColorMod(texture, mod.r, mod.g, mod.b);
        SDL_SetTextureAlphaMod(texture, mod.a);
        SDL_RenderCopyExF(m_renderer, texture, &s, &d, 0, nullptr, SDL_RendererFlip(flip));
        return;
    }
    double det = m.a * m.d - m.b * m.c;
    if (texture && std::fabs(m.a * m.c + m.b * m.d) < 1e-9 && det != 0) {
        // Rotated (and maybe mirrored) without skew: a rotated copy. As a matrix this is a
        // rotation by `angle` after a scale of (sx, sy), where sy < 0 means a mirror.
        double sx = std::hypot(m.a, m.b), sy = det / sx;
        double angle = std::atan2(m.b, m.a) * 180.0 / std::numbers::pi;
        Point centre = m.transformPoint({dst.x + dst.width / 2, dst.y + dst.height / 2});
        double w = sx * dst.width, h = std::fabs(sy) * dst.height;
        SDL_FRect d{float(centre.x - w / 2), float(centre.y - h / 2), float(w), float(h)};
        bool fy = flipY != (sy < 0);
        int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (fy ? SDL_FLIP_VERTICAL : 0);
        SDL_Rect s{int(std::lround(src.x)), int(std::lround(src.y)), int(std::lround(src.width)),
                   int(std::lround(src.height))};
        SDL_SetTextureColorMod(texture, mod.r, mod.g, mod.b);
        SDL_SetTextureAlphaMod(texture, mod.a);
        SDL_RenderCopyExF(m_renderer, texture, &s, &d, angle, nullptr, SDL_RendererFlip(flip));
        return;
    }
    // Skewed (a rotated parent scaled unevenly), or a rotated fill: two triangles.
    Point p[4] = {m.transformPoint({dst.x, dst.y}), m.transformPoint({dst.right(), dst.y}),
                  m.transformPoint({dst.right(), dst.bottom()}),
                  m.transformPoint({dst.x, dst.bottom()})};
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    if (texture) {
        u0 = float(src.x / texW);
        u1 = float(src.right() / texW);
        v0 = float(src.y / texH);
        v1 = float(src.bottom() / texH);
        if (flipX)
            std::swap(u0, u1);
        if (flipY)
            std::swap(v0, v1);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    SDL_Vertex v[4] = {{{float(p[0].x), float(p[0].y)}, mod, {u0, v0}},
                       {{float(p[1].x), float(p[1].y)}, mod, {u1, v0}},
                       {{float(p[2].x), float(p[2].y)}, mod, {u1, v1}},
                       {{float(p[3].x), float(p[3].y)}, mod, {u0, v1}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(m_renderer, texture, v, 4, indices, 6);
}

void Renderer::drawTexture(const Texture& texture, const Rect& src, const Rect& dst, bool smooth,
                           bool flipX, bool flipY) {
    if (texture.disposed() || src.isEmpty() || dst.isEmpty())
        return;
    const Texture* source = &texture;
    std::uint32_t mod = 0xFFFFFFFF;
    if (m_color.isModulationOnly()) {
        mod = (std::uint32_t(unit255(m_color.alphaMultiplier)) << 24) |
              (std::uint32_t(unit255(m_color.redMultiplier)) << 16) |
              (std::uint32_t(unit255(m_color.greenMultiplier)) << 8) |
              unit255(m_color.blueMultiplier);
    } else {
        // Offsets and brightening multipliers cannot be done by modulation: draw from a copy
        // with the transform baked in.
        source = &texture.transformedCopy(m_color);
    }
    if ((mod >> 24) == 0)
        return;
    SDL_Texture* t = source->sdlTexture(*this);
    if (!t)
        return;
    SDL_SetTextureScaleMode(t, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    drawQuad(t, source->width(), source->height(), src, dst, mod, flipX, flipY);
}

void Renderer::fillRect(const Rect& rect, std::uint32_t rgb, double alpha) {
    if (rect.isEmpty())
        return;
    std::uint32_t argb = (std::uint32_t(unit255(alpha)) << 24) | (rgb & 0xFFFFFF);
    argb = m_color.apply(argb);
    if ((argb >> 24) == 0)
        return;
    drawQuad(nullptr, 0, 0, {}, rect, argb, false, false);
}

namespace {
/// One axis of a bitmap fill: the span [lo, hi) of local space, mapped from picture space by
/// `scale` and `offset`, cut into one piece per picture repeat.
struct Span {
    double srcStart, srcLength; ///< in the picture's pixels
    double dstStart, dstLength; ///< in local space
    bool flipped;
};

std::vector<Span> spans(double lo, double hi, double scale, double offset, int size, bool repeat) {
    std::vector<Span> out;
    if (scale == 0 || size <= 0)
        return out;
    double u0 = (lo - offset) / scale, u1 = (hi - offset) / scale;
    if (u1 < u0)
        std::swap(u0, u1);
    long first = repeat ? long(std::floor(u0 / size)) : 0;
    long last = repeat ? long(std::ceil(u1 / size)) - 1 : 0;
    for (long i = first; i <= last; ++i) {
        double s0 = std::max(u0, double(i) * size), s1 = std::min(u1, double(i + 1) * size);
        if (s1 <= s0)
            continue;
        double d0 = offset + scale * s0, d1 = offset + scale * s1;
        out.push_back(
            {s0 - double(i) * size, s1 - s0, std::min(d0, d1), std::fabs(d1 - d0), scale < 0});
    }
    return out;
}
} // namespace

void Renderer::drawGraphics(const Graphics& graphics) {
    const Graphics::SolidFill* solid = nullptr;
    const Graphics::BitmapFill* bitmap = nullptr;
    for (const Graphics::Command& cmd : graphics.commands()) {
        if (auto* f = std::get_if<Graphics::SolidFill>(&cmd)) {
            solid = f;
            bitmap = nullptr;
        } else if (auto* b = std::get_if<Graphics::BitmapFill>(&cmd)) {
            bitmap = b;
            solid = nullptr;
        } else if (std::holds_alternative<Graphics::EndFill>(cmd)) {
            solid = nullptr;
            bitmap = nullptr;
        } else if (auto* r = std::get_if<Graphics::DrawRect>(&cmd)) {
            if (solid) {
                fillRect(r->rect, solid->color, solid->alpha);
            } else if (bitmap && bitmap->texture && !bitmap->texture->disposed()) {
                // The fill's matrix is taken as scale and offset (mirroring included).
                const Texture& t = *bitmap->texture;
                const Matrix& fm = bitmap->matrix;
                auto xs = spans(r->rect.x, r->rect.right(), fm.a, fm.tx, t.width(), bitmap->repeat);
                auto ys =
                    spans(r->rect.y, r->rect.bottom(), fm.d, fm.ty, t.height(), bitmap->repeat);
                for (const Span& sy : ys)
                    for (const Span& sx : xs)
                        drawTexture(t, {sx.srcStart, sy.srcStart, sx.srcLength, sy.srcLength},
                                    {sx.dstStart, sy.dstStart, sx.dstLength, sy.dstLength},
                                    bitmap->smooth, sx.flipped, sy.flipped);
            }
        } else if (auto* br = std::get_if<Graphics::DrawBitmapRect>(&cmd)) {
            if (!br->texture || br->texture->disposed())
                continue;
            if (!br->repeat) {
                drawTexture(*br->texture, br->src, br->dst, br->smooth, br->flipX);
                continue;
            }
            // Tiles of the source at its own size, the last ones cut; mirrored as a whole.
            const Rect& d = br->dst;
            for (double ty = d.y; ty < d.bottom(); ty += br->src.height) {
                double h = std::min(br->src.height, d.bottom() - ty);
                for (double tx = d.x; tx < d.right(); tx += br->src.width) {
                    double w = std::min(br->src.width, d.right() - tx);
                    Rect dst{br->flipX ? 2 * d.x + d.width - tx - w : tx, ty, w, h};
                    Rect src{br->src.x, br->src.y, w, h};
                    drawTexture(*br->texture, src, dst, br->smooth, br->flipX);
                }
            }
        }
    }
}

} // namespace platform
