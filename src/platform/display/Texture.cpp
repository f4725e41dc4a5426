/*
 * Keeps a picture's pixels in a CPU surface and hands renderers a texture made from them on
 * demand. Methods that change pixels end by moving the version on, and the uploads, the opacity
 * answer and the tinted copy each remember the version they were made from, so a stale one is
 * noticed on its next use. With a renderer that shares pixels, the surface becomes a view of that
 * renderer's texture memory until the pixels are taken back. After disposal the surface is null,
 * and the methods check for that.
 */
#include "platform/display/Texture.h"

#include "platform/core/Log.h"
#include "platform/display/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace platform {

// One renderer's copy of the picture. The token expires with the renderer, and from then on the
// raw pointers here must not be used.
struct Texture::Upload {
    std::weak_ptr<const bool> rendererAlive;
    SDL_Renderer* renderer;
    SDL_Texture* texture;
    // The picture's version at the last upload; 0 means nothing has been uploaded yet.
    std::uint64_t version;
    /// The picture's own pixels are this texture's memory (see sdlTexture()).
    bool shared = false;
};

namespace {
constexpr Uint32 FORMAT = SDL_PIXELFORMAT_ARGB8888;

// The pitch counts bytes and may exceed four times the width, so the step to a row is made on a
// byte pointer before the cast to pixels.
std::uint32_t* row(SDL_Surface* s, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
}

/// Applies `f` to each pixel of an area, clipped to the surface.
template <class F> void forEachPixel(SDL_Surface* s, const Rect& area, F f) {
    // Edges round outwards, so a partly covered pixel counts as covered: an area from x 1.2 to 3.5
    // gives x0 = 1 and x1 = 4, which visits columns 1, 2 and 3. An area wholly outside leaves the
    // loops empty.
    int x0 = std::max(0, int(std::floor(area.x))), y0 = std::max(0, int(std::floor(area.y)));
    int x1 = std::min(s->w, int(std::ceil(area.right())));
    int y1 = std::min(s->h, int(std::ceil(area.bottom())));
    for (int y = y0; y < y1; ++y) {
        std::uint32_t* p = row(s, y);
        for (int x = x0; x < x1; ++x)
            p[x] = f(p[x]);
    }
}

// Sizes below 1 are raised to 1, so asking for 0 x 0 gives a 1 x 1 surface. The caller owns the
// result.
SDL_Surface* newSurface(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32, FORMAT);
    if (!s)
        throw std::runtime_error(std::string("cannot create a picture: ") + SDL_GetError());
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
    return s;
}
} // namespace

Texture::Texture(SDL_Surface* surface) : m_surface(surface) {}

std::uint64_t Texture::nextVersion() {
    // One thread draws; a plain counter is enough.
    static std::uint64_t s_counter = 0;
    // The first value is 1, which leaves 0 free to mean "never" in the fields that remember a
    // version.
    return ++s_counter;
}

bool Texture::isOpaque() const {
    if (!m_surface)
        return false;
    // The scan runs only when the version has moved since the last answer, and stops at the first
    // pixel whose top byte is below 255.
    if (m_opaqueChecked != m_version) {
        m_opaqueChecked = m_version;
        m_opaque = true;
        for (int y = 0; y < m_surface->h && m_opaque; ++y) {
            const std::uint32_t* p = row(m_surface, y);
            for (int x = 0; x < m_surface->w; ++x)
                if ((p[x] >> 24) != 0xFF) {
                    m_opaque = false;
                    break;
                }
        }
    }
    return m_opaque;
}

Texture::~Texture() {
    dispose();
}

std::shared_ptr<Texture> Texture::create(int width, int height, std::uint32_t fillArgb) {
    SDL_Surface* s = newSurface(width, height);
    SDL_FillRect(s, nullptr, fillArgb);
    // The constructor is private, so std::make_shared cannot reach it.
    return std::shared_ptr<Texture>(new Texture(s));
}

// Owns the surface from here on, even on failure: when a conversion is needed, the original is
// freed whether or not it succeeds.
std::shared_ptr<Texture> Texture::fromSurface(SDL_Surface* surface) {
    if (!surface)
        return nullptr;
    SDL_Surface* s = surface;
    if (surface->format->format != FORMAT) {
        s = SDL_ConvertSurfaceFormat(surface, FORMAT, 0);
        SDL_FreeSurface(surface);
        if (!s)
            return nullptr;
    }
    // Pixels are read and written directly through the surface's pointer, which run-length
    // encoding would not allow without locking.
    SDL_SetSurfaceRLE(s, 0);
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
    return std::shared_ptr<Texture>(new Texture(s));
}

std::shared_ptr<Texture> Texture::load(const std::filesystem::path& file, std::int64_t maxSide) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::warning("cannot read picture " + file.string());
        return nullptr;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!PictureLimits::check(bytes, file.string(), maxSide))
        return nullptr;
    // The stream reads from the string without copying it, so the string must live until decoding
    // ends. The 1 passed to the decoder makes it close the stream, also on failure.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* s = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!s) {
        Log::warning("cannot read picture " + file.string() + ": " + IMG_GetError());
        return nullptr;
    }
    return fromSurface(s);
}

int Texture::width() const {
    return m_surface ? m_surface->w : 0;
}
int Texture::height() const {
    return m_surface ? m_surface->h : 0;
}

// A texture dies with its renderer, so only those whose renderer still lives are destroyed here;
// destroying the others would touch freed memory.
void Texture::releaseUploads() const {
    for (const Upload& u : m_uploads)
        if (!u.rendererAlive.expired())
            SDL_DestroyTexture(u.texture);
    m_uploads.clear();
}

// Can be called again, as the destructor does after an explicit call: the second time finds no
// uploads and no surface to free.
void Texture::dispose() {
    releaseUploads();
    m_transformed.reset();
    if (m_surface)
        SDL_FreeSurface(m_surface);
    m_surface = nullptr;
    markDirty();
}

// Outside the picture, or once disposed, the answer is 0, the same as a fully transparent black
// pixel.
std::uint32_t Texture::getPixel(int x, int y) const {
    if (!m_surface || x < 0 || y < 0 || x >= m_surface->w || y >= m_surface->h)
        return 0;
    return row(m_surface, y)[x];
}

void Texture::setPixel(int x, int y, std::uint32_t argb) {
    if (!m_surface || x < 0 || y < 0 || x >= m_surface->w || y >= m_surface->h)
        return;
    row(m_surface, y)[x] = argb;
    // Each call makes ordinary uploads stale as a whole, so many changes are cheaper through
    // setPixels.
    markDirty();
}

std::vector<std::uint32_t> Texture::getPixels() const {
    std::vector<std::uint32_t> out;
    if (!m_surface)
        return out;
    out.reserve(std::size_t(m_surface->w) * m_surface->h);
    for (int y = 0; y < m_surface->h; ++y)
        out.insert(out.end(), row(m_surface, y), row(m_surface, y) + m_surface->w);
    return out;
}

void Texture::setPixels(const std::vector<std::uint32_t>& pixels) {
    if (!m_surface)
        return;
    // Checked before anything is written, so a wrong size leaves the picture as it was. A 3 x 2
    // picture needs 6 values, and its second row starts at index 3.
    if (pixels.size() != std::size_t(m_surface->w) * m_surface->h)
        throw std::invalid_argument("setPixels: wrong number of pixels");
    for (int y = 0; y < m_surface->h; ++y)
        std::copy_n(pixels.begin() + std::ptrdiff_t(y) * m_surface->w, m_surface->w,
                    row(m_surface, y));
    markDirty();
}

void Texture::fillRect(const Rect& area, std::uint32_t argb) {
    if (!m_surface)
        return;
    // Replaces the old pixels, alpha included, without blending.
    forEachPixel(m_surface, area, [argb](std::uint32_t) { return argb; });
    markDirty();
}

void Texture::copyPixels(const Texture& source, const Rect& sourceRect, Point dest) {
    if (!m_surface || !source.m_surface)
        return;
    SDL_Rect s{int(sourceRect.x), int(sourceRect.y), int(sourceRect.width), int(sourceRect.height)};
    SDL_Rect d{int(dest.x), int(dest.y), s.w, s.h};
    // The blend mode belongs to the source surface, so it is switched off for a plain copy and
    // then restored; left off, later blits from the source would stop blending.
    SDL_BlendMode old;
    SDL_GetSurfaceBlendMode(source.m_surface, &old);
    SDL_SetSurfaceBlendMode(source.m_surface, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(source.m_surface, &s, m_surface, &d);
    SDL_SetSurfaceBlendMode(source.m_surface, old);
    markDirty();
}

// A disposed picture clones to a 1 x 1 transparent one, because create never makes an empty
// surface.
std::shared_ptr<Texture> Texture::clone() const {
    auto copy = create(width(), height());
    if (m_surface)
        copy->copyPixels(*this, bounds(), {0, 0});
    return copy;
}

void Texture::applyColorTransform(const ColorTransform& transform, std::optional<Rect> area) {
    if (!m_surface)
        return;
    forEachPixel(m_surface, area.value_or(bounds()),
                 [&transform](std::uint32_t p) { return transform.apply(p); });
    markDirty();
}

void Texture::applyColorMatrix(const std::array<double, 20>& m) {
    if (!m_surface)
        return;
    auto clamp255 = [](double v) { return std::uint32_t(std::clamp(std::lround(v), 0L, 255L)); };
    forEachPixel(m_surface, bounds(), [&](std::uint32_t p) {
        double a = p >> 24, r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        double in[4] = {r, g, b, a};
        std::uint32_t out[4];
        for (int i = 0; i < 4; ++i) {
            // Each output channel has five factors: four for the inputs and an offset. With
            // greyMatrix, opaque red 0xFFFF0000 gives 0.299 * 255 = 76.245, rounded to 76 in red,
            // green and blue, so the result is 0xFF4C4C4C.
            const double* k = &m[std::size_t(i) * 5];
            out[i] = clamp255(k[0] * in[0] + k[1] * in[1] + k[2] * in[2] + k[3] * in[3] + k[4]);
        }
        return (out[3] << 24) | (out[0] << 16) | (out[1] << 8) | out[2];
    });
    markDirty();
}

std::array<double, 20> Texture::greyMatrix() {
    // The weights add up to 1, so white stays white; the last row passes alpha through.
    constexpr double R = 0.299, G = 0.587, B = 0.114;
    return {R, G, B, 0, 0, R, G, B, 0, 0, R, G, B, 0, 0, 0, 0, 0, 1, 0};
}

void Texture::draw(const DisplayObject& source, const Matrix& matrix,
                   const ColorTransform& colorTransform, std::optional<Rect> clip) {
    if (!m_surface)
        return;
    {
        auto renderer = Renderer::forSurface(m_surface);
        // If pushClip returns false, the drawing is skipped, though the version still moves on.
        bool clipped = clip && renderer->pushClip(*clip);
        if (!clip || clipped)
            renderer->drawTree(source, matrix, colorTransform, false);
    }
    markDirty();
}

void Texture::draw(const Texture& source, const Matrix& matrix, bool smooth) {
    if (!m_surface || source.disposed())
        return;
    {
        auto renderer = Renderer::forSurface(m_surface);
        renderer->setTransform(matrix);
        renderer->drawTexture(source, source.bounds(), source.bounds(), smooth);
        // SDL may queue draw commands; the flush makes them reach the surface before its pixels
        // are used again.
        SDL_RenderFlush(renderer->sdl());
    }
    markDirty();
}

bool Texture::savePNG(const std::filesystem::path& file) const {
    if (!m_surface)
        return false;
    if (IMG_SavePNG(m_surface, file.string().c_str()) != 0) {
        Log::warning("cannot write " + file.string() + ": " + IMG_GetError());
        return false;
    }
    return true;
}

SDL_Texture* Texture::sdlTexture(Renderer& renderer) const {
    if (!m_surface)
        return nullptr;
    // Copies for renderers that are gone were freed with them.
    std::erase_if(m_uploads, [](const Upload& u) { return u.rendererAlive.expired(); });
    // Expired entries had to go first: a new renderer could get the address of an old one and
    // match its dead texture.
    auto it = std::find_if(m_uploads.begin(), m_uploads.end(),
                           [&](const Upload& u) { return u.renderer == renderer.sdl(); });
    if (it == m_uploads.end()) {
        // The pixels can live in only one renderer's memory, so a picture already shared gets an
        // ordinary copy elsewhere.
        bool share = renderer.sharesPixels() && !m_shared;
        SDL_Texture* t = SDL_CreateTexture(
            renderer.sdl(), FORMAT, share ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
            m_surface->w, m_surface->h);
        if (!t) {
            Log::warning(std::string("cannot upload a picture: ") + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        // Version 0 matches no picture, which forces the first upload below, also when moveInto
        // fails.
        m_uploads.push_back({renderer.lifeToken(), renderer.sdl(), t, 0});
        it = m_uploads.end() - 1;
        if (share && moveInto(t)) {
            it->shared = true;
            it->version = m_version;
            // Lets the renderer call takePixelsBack before its memory goes. This needs the picture
            // to be owned by a shared_ptr, as the factories ensure.
            renderer.holdPixelsOf(std::const_pointer_cast<Texture>(shared_from_this()));
        }
    }
    // Shared pixels are up to date by nature.
    if (it->version != m_version && !it->shared) {
        SDL_UpdateTexture(it->texture, nullptr, m_surface->pixels, m_surface->pitch);
        it->version = m_version;
    }
    return it->texture;
}

bool Texture::moveInto(SDL_Texture* texture) const {
    // A software renderer keeps a texture as plain memory that a lock hands out (and an
    // unlock leaves in place): the picture moves there, so it is held once instead of twice.
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0)
        return false;
    // The view only borrows the texture's memory: freeing it later leaves the pixels alone. The
    // old surface is freed only after the copy, so a failure before that leaves the picture
    // unchanged.
    SDL_Surface* view =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, m_surface->w, m_surface->h, 32, pitch, FORMAT);
    if (view)
        for (int y = 0; y < m_surface->h; ++y)
            std::copy_n(row(m_surface, y), m_surface->w, row(view, y));
    SDL_UnlockTexture(texture);
    if (!view)
        return false;
    SDL_SetSurfaceRLE(view, 0);
    SDL_SetSurfaceBlendMode(view, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(m_surface);
    m_surface = view;
    m_shared = true;
    return true;
}

// Copies the pixels out while the renderer's memory still exists. The version stays, since the
// pixels are the same and the cached answers still hold.
void Texture::takePixelsBack() const {
    if (!m_shared || !m_surface)
        return;
    SDL_Surface* own = newSurface(m_surface->w, m_surface->h);
    for (int y = 0; y < m_surface->h; ++y)
        std::copy_n(row(m_surface, y), m_surface->w, row(own, y));
    SDL_FreeSurface(m_surface);
    m_surface = own;
    m_shared = false;
    // The entries are dropped without destroying their textures, which go with the renderer.
    std::erase_if(m_uploads, [](const Upload& u) { return u.shared; });
}

// There is one cache slot, so alternating between two transforms rebuilds the copy each time. The
// reference lasts until a rebuild or dispose replaces the copy.
const Texture& Texture::transformedCopy(const ColorTransform& transform) const {
    if (!m_transformed || m_transformedFrom != m_version || !(m_transformedBy == transform)) {
        m_transformed = clone();
        m_transformed->applyColorTransform(transform);
        m_transformedBy = transform;
        m_transformedFrom = m_version;
    }
    return *m_transformed;
}

} // namespace platform
