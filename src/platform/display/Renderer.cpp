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
#include <numeric>
#include <stdexcept>
#include <unordered_map>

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

/// One drawing operation in output (logical) space, as recorded by a tree walk. Two operations
/// that compare the same put the same pixels on the same place of the output.
struct Renderer::Op {
    enum Type : std::uint8_t { FILL, COPY, GEOMETRY };
    Type type = FILL;
    bool smooth = false;
    bool clipped = false;
    int flip = 0;
    std::uint32_t mod = 0;
    /// Keeps the picture alive until the operation has run; dropped once it has.
    std::shared_ptr<const Texture> texture;
    std::uint64_t version = 0; ///< the picture's version: what it showed
    SDL_FRect dst{};
    SDL_Rect src{};
    double angle = 0;
    SDL_Vertex vertices[4]{};
    SDL_Rect clip{};
    Rect bounds; ///< whole output pixels it can touch

    bool sameAs(const Op& o) const {
        auto sameRect = [](const SDL_FRect& a, const SDL_FRect& b) {
            return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
        };
        auto sameIRect = [](const SDL_Rect& a, const SDL_Rect& b) {
            return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
        };
        if (type != o.type || smooth != o.smooth || clipped != o.clipped || flip != o.flip ||
            mod != o.mod || version != o.version || angle != o.angle || !sameRect(dst, o.dst) ||
            !sameIRect(src, o.src) || (clipped && !sameIRect(clip, o.clip)))
            return false;
        if (type == GEOMETRY)
            for (int i = 0; i < 4; ++i) {
                const SDL_Vertex &a = vertices[i], &b = o.vertices[i];
                if (a.position.x != b.position.x || a.position.y != b.position.y ||
                    a.tex_coord.x != b.tex_coord.x || a.tex_coord.y != b.tex_coord.y)
                    return false;
            }
        return true;
    }

    std::size_t hash() const {
        std::size_t h = std::hash<std::uint64_t>{}(version);
        auto mix = [&h](std::size_t v) { h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2); };
        auto f = [](float v) { return std::hash<float>{}(v); };
        mix(type);
        mix(mod);
        mix(f(dst.x));
        mix(f(dst.y));
        mix(f(dst.w));
        mix(f(dst.h));
        mix(std::size_t(src.x) << 32 ^ std::size_t(src.y));
        if (type == GEOMETRY)
            mix(f(vertices[0].position.x) ^ f(vertices[2].position.y));
        return h;
    }
};

namespace {
/// The whole pixels a rectangle touches.
Rect outwards(const Rect& r) {
    double l = std::floor(r.x), t = std::floor(r.y);
    return {l, t, std::ceil(r.right()) - l, std::ceil(r.bottom()) - t};
}

SDL_Rect toSdl(const Rect& r) {
    return {int(r.x), int(r.y), int(r.width), int(r.height)};
}

double area(const Rect& r) {
    return r.isEmpty() ? 0 : r.width * r.height;
}

/// Fewer, larger rectangles: overlapping ones always become one, and past `most` the pair
/// whose union adds the least area is merged, since every rectangle costs a pass over the list.
std::vector<Rect> coalesce(std::vector<Rect> rects, std::size_t most) {
    std::erase_if(rects, [](const Rect& r) { return r.isEmpty(); });
    bool merged = true;
    while (merged) {
        merged = false;
        std::size_t bestI = 0, bestJ = 0;
        bool found = false;
        double bestCost = 0;
        for (std::size_t i = 0; i < rects.size(); ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                Rect u = rects[i].united(rects[j]);
                double cost = area(u) - area(rects[i]) - area(rects[j]);
                if (rects[i].intersects(rects[j]))
                    cost = std::min(cost, 0.0);
                if (!found || cost < bestCost) {
                    found = true;
                    bestCost = cost;
                    bestI = i;
                    bestJ = j;
                }
            }
        if (found && (bestCost <= 0 || rects.size() > most)) {
            rects[bestI] = rects[bestI].united(rects[bestJ]);
            rects.erase(rects.begin() + std::ptrdiff_t(bestJ));
            merged = true;
        }
    }
    return rects;
}

/// Positions (in `seq`) of a longest strictly increasing subsequence.
std::vector<std::size_t> longestIncreasing(const std::vector<std::size_t>& seq) {
    std::vector<std::size_t> tails, tailAt, before(seq.size());
    for (std::size_t i = 0; i < seq.size(); ++i) {
        auto it = std::lower_bound(tails.begin(), tails.end(), seq[i]);
        std::size_t k = std::size_t(it - tails.begin());
        if (it == tails.end()) {
            tails.push_back(seq[i]);
            tailAt.push_back(i);
        } else {
            *it = seq[i];
            tailAt[k] = i;
        }
        before[i] = k > 0 ? tailAt[k - 1] : SIZE_MAX;
    }
    std::vector<std::size_t> out;
    for (std::size_t i = tailAt.empty() ? SIZE_MAX : tailAt.back(); i != SIZE_MAX; i = before[i])
        out.push_back(i);
    std::reverse(out.begin(), out.end());
    return out;
}

constexpr std::size_t MOST_RECTS = 8;
/// Frames a scaled copy is kept without being drawn.
constexpr std::uint64_t KEEP_SCALED_FRAMES = 120;
} // namespace

Renderer::Renderer(SDL_Renderer* renderer, bool software, SDL_Window* window)
    : m_renderer(renderer), m_software(software), m_window(window) {
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
}

Renderer::~Renderer() {
    m_ops.clear();
    m_previous.clear();
    for (const auto& held : m_holding)
        if (auto texture = held.lock())
            texture->takePixelsBack();
    // Textures check this flag: SDL frees their GPU copies together with the renderer.
    *m_alive = false;
    SDL_DestroyRenderer(m_renderer);
}

std::unique_ptr<Renderer> Renderer::forWindow(SDL_Window* window, Kind wanted) {
    auto make = [window](Kind kind) -> SDL_Renderer* {
        if (kind == Kind::Software) {
            // Without this SDL may put the window's own picture on a GL texture, which costs
            // what the software renderer was chosen to avoid.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        }
        return SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    };
    Kind kind = wanted;
    SDL_Renderer* r = make(kind);
    if (!r) {
        Log::info(std::string("no ") + (kind == Kind::Software ? "software" : "accelerated") +
                  " renderer (" + SDL_GetError() + "), trying the other");
        kind = kind == Kind::Software ? Kind::Accelerated : Kind::Software;
        r = make(kind);
    }
    if (!r)
        throw std::runtime_error(std::string("cannot create a renderer: ") + SDL_GetError());
    bool software = kind == Kind::Software;
    SDL_RendererInfo info;
    int maxSide = 0;
    if (SDL_GetRendererInfo(r, &info) == 0) {
        software = software || (info.flags & SDL_RENDERER_SOFTWARE);
        maxSide = std::min(info.max_texture_width, info.max_texture_height);
    }
    auto renderer =
        std::unique_ptr<Renderer>(new Renderer(r, software, software ? window : nullptr));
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

void Renderer::holdPixelsOf(const std::shared_ptr<Texture>& texture) {
    // Pictures come and go with the screens: forget the gone ones now and then.
    if (m_holding.size() >= 2 * m_holdingPruned) {
        std::erase_if(m_holding, [](const auto& held) { return held.expired(); });
        m_holdingPruned = std::max<std::size_t>(m_holding.size(), 32);
    }
    m_holding.push_back(texture);
}

void Renderer::setLogicalSize(int width, int height) {
    SDL_RenderSetLogicalSize(m_renderer, width, height);
    m_fullRedraw = true;
}

void Renderer::setTransform(const Matrix& matrix, const ColorTransform& color) {
    m_matrix = matrix;
    m_color = color;
}

std::vector<Rect> Renderer::damage(std::uint32_t clearArgb, int width, int height) {
    Rect screen{0, 0, double(width), double(height)};
    // Only an output that keeps its pixels between frames can be patched: a window of an
    // accelerated renderer has a fresh back buffer each time.
    bool keepsPixels = m_software;
    if (m_fullRedraw || !keepsPixels || clearArgb != m_lastClear || width != m_lastWidth ||
        height != m_lastHeight) {
        if (clearArgb == m_lastClear && width == m_lastWidth && height == m_lastHeight &&
            unchanged())
            return {};
        return {screen};
    }

    // Match each operation of this frame with an equal one of the last (the earliest not yet
    // taken, so repeated operations pair up in order).
    std::unordered_multimap<std::size_t, std::size_t> byHash;
    byHash.reserve(m_previous.size());
    for (std::size_t i = 0; i < m_previous.size(); ++i)
        byHash.emplace(m_previous[i].hash(), i);
    std::vector<bool> taken(m_previous.size(), false);
    std::vector<std::size_t> matchedNew, matchedOld;
    std::vector<Rect> rects;
    for (std::size_t j = 0; j < m_ops.size(); ++j) {
        const Op& op = m_ops[j];
        std::size_t best = SIZE_MAX;
        auto [lo, hi] = byHash.equal_range(op.hash());
        for (auto it = lo; it != hi; ++it)
            if (!taken[it->second] && it->second < best && m_previous[it->second].sameAs(op))
                best = it->second;
        if (best == SIZE_MAX) {
            rects.push_back(op.bounds);
            continue;
        }
        taken[best] = true;
        matchedNew.push_back(j);
        matchedOld.push_back(best);
    }
    for (std::size_t i = 0; i < m_previous.size(); ++i)
        if (!taken[i])
            rects.push_back(m_previous[i].bounds);
    // Operations that kept their relative order draw as before; the others moved above or
    // below their neighbours and repaint where they lie.
    std::vector<bool> inOrder(matchedOld.size(), false);
    for (std::size_t k : longestIncreasing(matchedOld))
        inOrder[k] = true;
    for (std::size_t k = 0; k < matchedOld.size(); ++k)
        if (!inOrder[k])
            rects.push_back(m_ops[matchedNew[k]].bounds);

    for (Rect& r : rects)
        r = outwards(r).intersection(screen);
    if (rects.size() > 64) // many scattered changes: one pass over their bounds is cheaper
        rects = {std::accumulate(rects.begin(), rects.end(), Rect{},
                                 [](const Rect& a, const Rect& b) { return a.united(b); })};
    return coalesce(std::move(rects), MOST_RECTS);
}

bool Renderer::renderFrame(const DisplayObject& root, std::uint32_t clearArgb) {
    int w = 0, h = 0;
    SDL_RenderGetLogicalSize(m_renderer, &w, &h);
    bool logical = w > 0 && h > 0;
    if (!logical)
        SDL_GetRendererOutputSize(m_renderer, &w, &h);

    record(root, {}, true);
    bool full = m_fullRedraw || !m_software;
    std::vector<Rect> rects = damage(clearArgb, w, h);
    m_stats = {};
    m_painted = rects;
    if (rects.empty()) {
        retire();
        return false;
    }
    if (full || (rects.size() == 1 && rects[0] == Rect{0, 0, double(w), double(h)})) {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        if (logical) {
            // Letterbox bars stay black; the background colour fills the logical screen only.
            SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
            SDL_RenderClear(m_renderer);
        }
    }
    SDL_Color c = toColor(clearArgb | 0xFF000000);
    for (const Rect& r : rects) {
        SDL_Rect px = toSdl(r);
        SDL_RenderSetClipRect(m_renderer, &px);
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, 255);
        SDL_RenderFillRect(m_renderer, &px);
        ++m_stats.drawCalls;
        m_stats.pixels += std::uint64_t(px.w) * std::uint64_t(px.h);
        for (const Op& op : m_ops)
            if (op.bounds.intersects(r)) {
                execute(op, &r);
                ++m_stats.drawCalls;
            }
    }
    m_stats.rects = int(rects.size());
    ++m_frameCount;
    if (m_frameCount % 60 == 0)
        forgetUnusedScaledCopies();
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderFlush(m_renderer);
    retire();
    m_lastClear = clearArgb;
    m_lastWidth = w;
    m_lastHeight = h;
    return true;
}

void Renderer::record(const DisplayObject& node, const Matrix& base, bool includeOwnPlacement) {
    m_clips.clear();
    m_ops.clear();
    m_recording = true;
    Matrix savedM = m_matrix;
    ColorTransform savedC = m_color;
    drawNode(node, base, {}, includeOwnPlacement);
    m_matrix = savedM;
    m_color = savedC;
    m_recording = false;
}

bool Renderer::unchanged() const {
    if (m_fullRedraw || m_ops.size() != m_previous.size())
        return false;
    for (std::size_t i = 0; i < m_ops.size(); ++i)
        if (!m_ops[i].sameAs(m_previous[i]))
            return false;
    return true;
}

void Renderer::retire() {
    // What the output shows needs no pictures kept alive, only their versions.
    for (Op& op : m_ops)
        op.texture.reset();
    std::swap(m_ops, m_previous);
    m_fullRedraw = false;
}

bool Renderer::redrawTree(const DisplayObject& node, const Matrix& base) {
    record(node, base, false);
    bool same = unchanged();
    if (!same) {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 0);
        SDL_RenderClear(m_renderer);
        for (const Op& op : m_ops)
            execute(op, nullptr);
        SDL_RenderSetClipRect(m_renderer, nullptr);
        SDL_RenderFlush(m_renderer);
    }
    retire();
    return !same;
}

void Renderer::present() {
    if (!m_window) {
        SDL_RenderPresent(m_renderer);
        return;
    }
    // A software window: send the screen only the rectangles that were repainted, in window
    // pixels (through the logical scale and the letterbox offset).
    SDL_RenderFlush(m_renderer);
    if (m_painted.empty())
        return;
    float sx = 1, sy = 1;
    SDL_RenderGetScale(m_renderer, &sx, &sy);
    SDL_Rect vp;
    SDL_RenderGetViewport(m_renderer, &vp);
    int ww = 0, wh = 0;
    if (SDL_Surface* surface = SDL_GetWindowSurface(m_window)) {
        ww = surface->w;
        wh = surface->h;
    }
    std::vector<SDL_Rect> out;
    Rect window{0, 0, double(ww), double(wh)};
    for (const Rect& r : m_painted) {
        Rect px = outwards(Rect{(vp.x + r.x) * sx - 1, (vp.y + r.y) * sy - 1, r.width * sx + 2,
                                r.height * sy + 2})
                      .intersection(window);
        if (!px.isEmpty())
            out.push_back(toSdl(px));
    }
    if (m_painted.size() == 1 && m_painted[0].x == 0 && m_painted[0].y == 0 &&
        int(m_painted[0].width) == m_lastWidth && int(m_painted[0].height) == m_lastHeight)
        SDL_UpdateWindowSurface(m_window); // the whole screen, bars included
    else if (!out.empty())
        SDL_UpdateWindowSurfaceRects(m_window, out.data(), int(out.size()));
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
    return true;
}

void Renderer::popClip() {
    if (!m_clips.empty())
        m_clips.pop_back();
}

void Renderer::emit(Op op) {
    if (!m_clips.empty()) {
        op.clipped = true;
        op.clip = pixelRect(m_clips.back());
        op.bounds = op.bounds.intersection(m_clips.back());
        if (op.bounds.isEmpty())
            return;
    }
    if (m_recording)
        m_ops.push_back(std::move(op));
    else
        execute(op, nullptr);
}

void Renderer::execute(const Op& op, const Rect* within) {
    if (within) {
        Rect c = op.clipped ? Rect{double(op.clip.x), double(op.clip.y), double(op.clip.w),
                                   double(op.clip.h)}
                                  .intersection(*within)
                            : *within;
        if (c.isEmpty())
            return;
        SDL_Rect px = toSdl(c);
        SDL_RenderSetClipRect(m_renderer, &px);
    } else {
        SDL_RenderSetClipRect(m_renderer, op.clipped ? &op.clip : nullptr);
    }
    SDL_Color mod = toColor(op.mod);
    SDL_Texture* t = nullptr;
    if (op.texture) {
        t = op.texture->sdlTexture(*this);
        if (!t)
            return;
        SDL_SetTextureScaleMode(t, op.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    }
    switch (op.type) {
    case Op::FILL:
        // An opaque fill needs no blending, and SDL's blended fill is many times slower.
        SDL_SetRenderDrawBlendMode(m_renderer,
                                   mod.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(m_renderer, mod.r, mod.g, mod.b, mod.a);
        SDL_RenderFillRectF(m_renderer, &op.dst);
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
        break;
    case Op::COPY: {
        if (const Texture* scaled = scaledCopy(op)) {
            // Drawn at its own size from a copy scaled once: a plain blit, not a stretch.
            SDL_Texture* st = scaled->sdlTexture(*this);
            if (st) {
                bool plain = mod.a == 255 && scaled->isOpaque();
                SDL_SetTextureBlendMode(st, plain ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_SetTextureColorMod(st, mod.r, mod.g, mod.b);
                SDL_SetTextureAlphaMod(st, mod.a);
                SDL_Rect whole{0, 0, scaled->width(), scaled->height()};
                SDL_FRect at{std::round(op.dst.x), std::round(op.dst.y), float(scaled->width()),
                             float(scaled->height())};
                SDL_RenderCopyF(m_renderer, st, &whole, &at);
                break;
            }
        }
        // Likewise an opaque picture, unrotated, is a plain copy; worth finding out for the
        // window, which draws the same pictures frame after frame, not for one-off drawings.
        bool plain = m_window && op.angle == 0 && mod.a == 255 && op.texture->isOpaque();
        SDL_SetTextureBlendMode(t, plain ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(t, mod.r, mod.g, mod.b);
        SDL_SetTextureAlphaMod(t, mod.a);
        SDL_RenderCopyExF(m_renderer, t, &op.src, &op.dst, op.angle, nullptr,
                          SDL_RendererFlip(op.flip));
        break;
    }
    case Op::GEOMETRY: {
        if (t) {
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            SDL_SetTextureColorMod(t, 255, 255, 255);
            SDL_SetTextureAlphaMod(t, 255);
        }
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(m_renderer, t, op.vertices, 4, indices, 6);
        break;
    }
    }
}

const Texture* Renderer::scaledCopy(const Op& op) {
    // Only for the window: a picture drawn scaled in the same way on frame after frame (a
    // background, tiles of a large atlas) is scaled once. Surface renderers draw exactly as
    // asked, for snapshots and tests.
    if (!m_window || op.angle != 0 || op.flip != 0 || !op.texture)
        return nullptr;
    int w = int(std::lround(op.dst.w)), h = int(std::lround(op.dst.h));
    if (w <= 0 || h <= 0 || (w == op.src.w && h == op.src.h))
        return nullptr;
    ScaleKey key{op.version, op.src.x, op.src.y, op.src.w, op.src.h, w, h, op.smooth};
    auto [it, added] = m_scaled.try_emplace(key);
    Scaled& entry = it->second;
    bool seenBefore = !added && entry.lastUsed != m_frameCount;
    entry.lastUsed = m_frameCount;
    if (!entry.picture && seenBefore) {
        // Made on its second frame, so that a picture whose size animates is not copied anew
        // on every frame.
        auto picture = Texture::create(w, h);
        SDL_Surface* from = op.texture->surface();
        SDL_Rect src = op.src, dst{0, 0, w, h};
        SDL_BlendMode old;
        SDL_GetSurfaceBlendMode(from, &old);
        SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
        int failed = op.smooth ? SDL_SoftStretchLinear(from, &src, picture->surface(), &dst)
                               : SDL_SoftStretch(from, &src, picture->surface(), &dst);
        SDL_SetSurfaceBlendMode(from, old);
        if (failed != 0)
            return nullptr;
        picture->markDirty();
        entry.picture = std::move(picture);
    }
    return entry.picture.get();
}

void Renderer::forgetUnusedScaledCopies() {
    std::erase_if(m_scaled, [this](const auto& entry) {
        return m_frameCount - entry.second.lastUsed > KEEP_SCALED_FRAMES;
    });
}

void Renderer::drawQuad(const Texture* texture, const Rect& src, const Rect& dst,
                        std::uint32_t modArgb, bool smooth, bool flipX, bool flipY) {
    Op op;
    op.mod = modArgb;
    op.smooth = smooth;
    if (texture) {
        op.texture = texture->shared_from_this();
        op.version = texture->version();
    }
    SDL_Color mod = toColor(modArgb);
    SDL_Rect s{int(std::lround(src.x)), int(std::lround(src.y)), int(std::lround(src.width)),
               int(std::lround(src.height))};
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
        op.type = texture ? Op::COPY : Op::FILL;
        op.dst = {float(x0), float(y0), float(x1 - x0), float(y1 - y0)};
        op.flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
        op.bounds = {x0, y0, x1 - x0, y1 - y0};
        if (texture) {
            op.src = s;
            // A scaled copy may be drawn from a copy at whole-pixel size: a pixel more around.
            if (s.w != int(std::lround(x1 - x0)) || s.h != int(std::lround(y1 - y0)))
                op.bounds = {x0 - 1, y0 - 1, x1 - x0 + 2, y1 - y0 + 2};
        }
        emit(std::move(op));
        return;
    }
    double det = m.a * m.d - m.b * m.c;
    if (texture && std::fabs(m.a * m.c + m.b * m.d) < 1e-9 && det != 0) {
        // Rotated (and maybe mirrored) without skew: a rotated copy. As a matrix this is a
        // rotation by `angle` after a scale of (sx, sy), where sy < 0 means a mirror.
        double sx = std::hypot(m.a, m.b), sy = det / sx;
        op.type = Op::COPY;
        op.angle = std::atan2(m.b, m.a) * 180.0 / std::numbers::pi;
        Point centre = m.transformPoint({dst.x + dst.width / 2, dst.y + dst.height / 2});
        double w = sx * dst.width, h = std::fabs(sy) * dst.height;
        op.dst = {float(centre.x - w / 2), float(centre.y - h / 2), float(w), float(h)};
        bool fy = flipY != (sy < 0);
        op.flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (fy ? SDL_FLIP_VERTICAL : 0);
        op.src = s;
        op.bounds = m.transformRect(dst);
        emit(std::move(op));
        return;
    }
    // Skewed (a rotated parent scaled unevenly), or a rotated fill: two triangles.
    Point p[4] = {m.transformPoint({dst.x, dst.y}), m.transformPoint({dst.right(), dst.y}),
                  m.transformPoint({dst.right(), dst.bottom()}),
                  m.transformPoint({dst.x, dst.bottom()})};
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    if (texture) {
        double texW = texture->width(), texH = texture->height();
        u0 = float(src.x / texW);
        u1 = float(src.right() / texW);
        v0 = float(src.y / texH);
        v1 = float(src.bottom() / texH);
        if (flipX)
            std::swap(u0, u1);
        if (flipY)
            std::swap(v0, v1);
    }
    op.type = Op::GEOMETRY;
    SDL_Vertex v[4] = {{{float(p[0].x), float(p[0].y)}, mod, {u0, v0}},
                       {{float(p[1].x), float(p[1].y)}, mod, {u1, v0}},
                       {{float(p[2].x), float(p[2].y)}, mod, {u1, v1}},
                       {{float(p[3].x), float(p[3].y)}, mod, {u0, v1}}};
    std::copy(v, v + 4, op.vertices);
    op.bounds = m.transformRect(dst);
    emit(std::move(op));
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
    // Uploaded now, while the tree is walked, so a failed upload draws (and damages) nothing.
    if (!source->sdlTexture(*this))
        return;
    drawQuad(source, src, dst, mod, smooth, flipX, flipY);
}

void Renderer::fillRect(const Rect& rect, std::uint32_t rgb, double alpha) {
    if (rect.isEmpty())
        return;
    std::uint32_t argb = (std::uint32_t(unit255(alpha)) << 24) | (rgb & 0xFFFFFF);
    argb = m_color.apply(argb);
    if ((argb >> 24) == 0)
        return;
    drawQuad(nullptr, {}, rect, argb, false, false, false);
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
