#pragma once

#include "platform/display/PictureLimits.h"

#include "platform/display/ColorTransform.h"
#include "platform/display/Geometry.h"
#include "platform/display/Matrix.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace platform {

class DisplayObject;
class Renderer;

/// A picture in memory: an SDL surface in 0xAARRGGBB pixels that stays on the CPU, so pixels can
/// be read and changed in place (tints, colour transforms, colour matrices, copies), plus one GPU
/// copy per renderer, uploaded lazily and again after each change. The window's software
/// renderer holds no copy: the pixels move into its memory and stay readable there. Shared by
/// reference (std::shared_ptr): every bitmap that shows an atlas sees the same pixels. Works
/// without any renderer, which is what headless tests use.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// A new picture filled with `fillArgb`.
    static std::shared_ptr<Texture> create(int width, int height, std::uint32_t fillArgb = 0);
    /// Takes the surface (converted to the texture's pixel format); null when the surface is
    /// null.
    static std::shared_ptr<Texture> fromSurface(SDL_Surface* surface);
    /// Decodes a PNG or JPEG file; null (and a logged warning) when it cannot be read.
    /// Null (logged, naming the file) when the file cannot be read or decoded, or when its header
    /// claims more than `maxSide` pixels on a side (see PictureLimits).
    static std::shared_ptr<Texture> load(const std::filesystem::path& file,
                                         std::int64_t maxSide = PictureLimits::MAX_SIDE);

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const;
    int height() const;
    Rect bounds() const { return {0, 0, double(width()), double(height())}; }
    bool disposed() const { return m_surface == nullptr; }
    /// Frees the pixels and GPU copies at once; other holders then see an empty picture.
    void dispose();

    std::uint32_t getPixel(int x, int y) const;
    void setPixel(int x, int y, std::uint32_t argb);
    /// Every pixel, row by row.
    std::vector<std::uint32_t> getPixels() const;
    /// Writes every pixel back as one update; the size must match.
    void setPixels(const std::vector<std::uint32_t>& pixels);
    void fillRect(const Rect& area, std::uint32_t argb);
    /// Copies a rectangle of `source` (alpha included, no blending) to `dest`.
    void copyPixels(const Texture& source, const Rect& sourceRect, Point dest);
    /// A deep copy with its own pixels.
    std::shared_ptr<Texture> clone() const;

    /// In place, over `area` (the whole picture by default).
    void applyColorTransform(const ColorTransform& transform,
                             std::optional<Rect> area = std::nullopt);
    /// In place: a 4 x 5 colour matrix (rows R, G, B, A; columns R, G, B, A, offset in 0..255).
    void applyColorMatrix(const std::array<double, 20>& matrix);
    /// A matrix that turns a picture grey by luminance.
    static std::array<double, 20> greyMatrix();

    /// Draws a display object's content (in its own coordinates, its own placement ignored)
    /// through `matrix` onto this picture, blending over what is there. Uses a software
    /// renderer, so it runs without a window.
    void draw(const DisplayObject& source, const Matrix& matrix = {},
              const ColorTransform& colorTransform = {}, std::optional<Rect> clip = std::nullopt);
    /// Draws another picture through `matrix`, blending.
    void draw(const Texture& source, const Matrix& matrix = {}, bool smooth = false);

    /// Writes a PNG file; false when it could not be written.
    bool savePNG(const std::filesystem::path& file) const;

    /// Call after changing the surface directly; the next draw re-uploads.
    void markDirty() { m_version = nextVersion(); }
    /// Changes with every change of the pixels, and is never shared by two pictures (not even
    /// one freed and one made later at the same address), so it names what a draw showed.
    std::uint64_t version() const { return m_version; }
    /// Whether every pixel has full alpha, so the picture can be copied without blending;
    /// worked out once per version.
    bool isOpaque() const;
    /// The CPU pixels (format SDL_PIXELFORMAT_ARGB8888); null once disposed.
    SDL_Surface* surface() const { return m_surface; }
    /// The GPU copy for this renderer, uploaded or refreshed as needed; null once disposed.
    SDL_Texture* sdlTexture(Renderer& renderer) const;
    /// Called by a renderer that holds this picture's pixels (sharesPixels()) before it goes:
    /// the picture gets a copy of its own again.
    void takePixelsBack() const;
    /// This picture with `transform` baked into its pixels; cached until either changes.
    const Texture& transformedCopy(const ColorTransform& transform) const;

private:
    explicit Texture(SDL_Surface* surface);
    struct Upload;
    void releaseUploads() const;
    /// Moves the pixels into a software renderer's texture; false when it cannot.
    bool moveInto(SDL_Texture* texture) const;

    static std::uint64_t nextVersion();

    /// Changes only where the pixels move into (and out of) a renderer's memory.
    mutable SDL_Surface* m_surface;
    mutable bool m_shared = false;
    std::uint64_t m_version = nextVersion();
    mutable std::uint64_t m_opaqueChecked = 0;
    mutable bool m_opaque = false;
    mutable std::vector<Upload> m_uploads;
    mutable std::shared_ptr<Texture> m_transformed;
    mutable ColorTransform m_transformedBy;
    mutable std::uint64_t m_transformedFrom = 0;
};

} // namespace platform
