#pragma once

#include "platform/display/ColorTransform.h"
#include "platform/display/Geometry.h"
#include "platform/display/Matrix.h"

#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Window;

namespace platform {

class DisplayObject;
class Graphics;
class Texture;

/// Draws a display tree with SDL2. Placement, mirroring and rotation come from each object's
/// matrix; alpha and colour multipliers use texture colour/alpha modulation where that is exact
/// (other colour transforms draw from a transformed copy of the picture); masks are clip
/// rectangles. A renderer is made for a window (hardware where available, software otherwise)
/// or for a surface (software; snapshots and headless runs).
class Renderer {
public:
    static std::unique_ptr<Renderer> forWindow(SDL_Window* window);
    /// Draws into `target` (kept by the caller, which must outlive the renderer).
    static std::unique_ptr<Renderer> forSurface(SDL_Surface* target);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    SDL_Renderer* sdl() const { return m_renderer; }
    bool isSoftware() const { return m_software; }
    /// The largest texture side this renderer takes; 0 when it does not say.
    int maxTextureSide() const { return m_maxTextureSide; }
    /// Expires when the renderer goes; textures use it to forget their GPU copies.
    std::weak_ptr<const bool> lifeToken() const { return m_alive; }
    /// Fixes the logical size; a window of another size shows it scaled and letterboxed.
    void setLogicalSize(int width, int height);

    /// Clears to `clearArgb` and draws the tree from `root` (its own placement included).
    void renderFrame(const DisplayObject& root, std::uint32_t clearArgb);
    /// Draws `node` and its children with `base` applied after the node's own placement (or
    /// instead of it when `includeOwnPlacement` is false, as a bitmap capture does).
    void drawTree(const DisplayObject& node, const Matrix& base = {},
                  const ColorTransform& baseColor = {}, bool includeOwnPlacement = true);
    /// Shows the frame on a window renderer.
    void present();

    // Drawing primitives for DisplayObject::draw(), in the drawn object's local space.
    /// `src` of the picture into `dst`; `flipX` mirrors inside `dst`.
    void drawTexture(const Texture& texture, const Rect& src, const Rect& dst, bool smooth,
                     bool flipX = false, bool flipY = false);
    void fillRect(const Rect& rect, std::uint32_t rgb, double alpha);
    void drawGraphics(const Graphics& graphics);
    const Matrix& currentMatrix() const { return m_matrix; }
    const ColorTransform& currentColorTransform() const { return m_color; }
    /// Sets the transform the primitives draw through, for drawing outside a tree walk.
    void setTransform(const Matrix& matrix, const ColorTransform& color = {});
    /// Narrows drawing to a local rectangle until the matching popClip(); false (and nothing
    /// pushed) when nothing is left to draw.
    bool pushClip(const Rect& local);
    void popClip();

private:
    Renderer(SDL_Renderer* renderer, bool software);
    void drawNode(const DisplayObject& node, const Matrix& parent, const ColorTransform& color,
                  bool includeOwnPlacement);
    void applyClip();
    void drawQuad(SDL_Texture* texture, int texW, int texH, const Rect& src, const Rect& dst,
                  std::uint32_t modArgb, bool flipX, bool flipY);

    SDL_Renderer* m_renderer;
    bool m_software;
    int m_maxTextureSide = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    Matrix m_matrix;
    ColorTransform m_color;
    std::vector<Rect> m_clips; ///< output-space clip rectangles, innermost last
};

} // namespace platform
