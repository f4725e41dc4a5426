#pragma once

#include "platform/display/ColorTransform.h"
#include "platform/display/Geometry.h"
#include "platform/display/Matrix.h"

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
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
/// rectangles. A renderer is made for a window (software by default, accelerated when asked)
/// or for a surface (software; snapshots and headless runs).
///
/// A tree walk first records what it would draw as a list of operations in output space. A
/// frame compares its list with the previous frame's: only the rectangles where the two differ
/// (an operation added, gone, changed, or drawn in another order) are painted again, and a
/// frame with no difference paints nothing and presents nothing. This needs no bookkeeping in
/// the display objects: whatever changes what is drawn shows up in the list.
class Renderer {
public:
    enum class Kind { Software, Accelerated };
    /// A window renderer of the wanted kind; falls back to the other one when it cannot be made.
    static std::unique_ptr<Renderer> forWindow(SDL_Window* window, Kind wanted = Kind::Software);
    /// Draws into `target` (kept by the caller, which must outlive the renderer).
    static std::unique_ptr<Renderer> forSurface(SDL_Surface* target);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    SDL_Renderer* sdl() const { return m_renderer; }
    /// A software window renderer: pictures it draws keep their pixels in its memory rather than
    /// in a copy (see Texture). Short-lived surface renderers copy, as accelerated ones must.
    bool sharesPixels() const { return m_window != nullptr; }
    /// Gives the picture its pixels back when this renderer goes.
    void holdPixelsOf(const std::shared_ptr<Texture>& texture);
    bool isSoftware() const { return m_software; }
    /// The largest texture side this renderer takes; 0 when it does not say.
    int maxTextureSide() const { return m_maxTextureSide; }
    /// Expires when the renderer goes; textures use it to forget their GPU copies.
    std::weak_ptr<const bool> lifeToken() const { return m_alive; }
    /// Fixes the logical size; a window of another size shows it scaled and letterboxed.
    void setLogicalSize(int width, int height);

    /// Brings the output up to date with the tree from `root` (its own placement included) over
    /// a background of `clearArgb`, repainting only what changed since the last frame; false
    /// when nothing changed, so there is nothing to present.
    bool renderFrame(const DisplayObject& root, std::uint32_t clearArgb);
    /// The next frame repaints everything (the output was lost or resized).
    void invalidate() { m_fullRedraw = true; }

    /// What the last renderFrame() did.
    struct FrameStats {
        std::uint64_t pixels = 0; ///< output pixels repainted (logical screen)
        int drawCalls = 0;        ///< operations sent to SDL, background fills included
        int rects = 0;            ///< separate rectangles repainted
    };
    const FrameStats& lastFrame() const { return m_stats; }
    /// Draws `node` and its children with `base` applied after the node's own placement (or
    /// instead of it when `includeOwnPlacement` is false, as a bitmap capture does).
    void drawTree(const DisplayObject& node, const Matrix& base = {},
                  const ColorTransform& baseColor = {}, bool includeOwnPlacement = true);
    /// Clears the output to transparent and draws `node` (its own placement left out) through
    /// `base`, unless what it would draw is the same as on the last call; false then.
    bool redrawTree(const DisplayObject& node, const Matrix& base);
    /// Shows the frame on a window renderer: on a software window only the repainted
    /// rectangles are sent to the screen.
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

    struct Op;

private:
    Renderer(SDL_Renderer* renderer, bool software, SDL_Window* window = nullptr);
    void emit(Op op);
    /// Walks the tree into m_ops without drawing.
    void record(const DisplayObject& node, const Matrix& base, bool includeOwnPlacement);
    /// Whether m_ops draws exactly what the output shows.
    bool unchanged() const;
    /// m_ops becomes what the output shows.
    void retire();
    void execute(const Op& op, const Rect* within);
    std::vector<Rect> damage(std::uint32_t clearArgb, int width, int height);
    /// The picture of a scaled copy operation at its drawn size, kept while it is drawn; null
    /// when the operation is drawn as it is.
    const Texture* scaledCopy(const Op& op);
    void forgetUnusedScaledCopies();
    void drawNode(const DisplayObject& node, const Matrix& parent, const ColorTransform& color,
                  bool includeOwnPlacement);
    void drawQuad(const Texture* texture, const Rect& src, const Rect& dst, std::uint32_t modArgb,
                  bool smooth, bool flipX, bool flipY);

    SDL_Renderer* m_renderer;
    bool m_software;
    int m_maxTextureSide = 0;
    SDL_Window* m_window; ///< set for a software window, whose surface is presented by hand
    bool m_recording = false;
    std::vector<Op> m_ops;       ///< this frame's operations while recording
    std::vector<Op> m_previous;  ///< what the output shows now
    std::vector<Rect> m_painted; ///< the last frame's repainted rectangles, logical space
    bool m_fullRedraw = true;
    std::uint32_t m_lastClear = 0;
    int m_lastWidth = 0, m_lastHeight = 0;
    FrameStats m_stats;
    std::vector<std::weak_ptr<Texture>> m_holding;
    struct ScaleKey {
        std::uint64_t version;
        int sx, sy, sw, sh, w, h;
        bool smooth;
        bool operator<(const ScaleKey& o) const {
            return std::tie(version, sx, sy, sw, sh, w, h, smooth) <
                   std::tie(o.version, o.sx, o.sy, o.sw, o.sh, o.w, o.h, o.smooth);
        }
    };
    struct Scaled {
        std::shared_ptr<Texture> picture;
        std::uint64_t lastUsed = 0;
    };
    std::map<ScaleKey, Scaled> m_scaled;
    std::uint64_t m_frameCount = 0;
    std::size_t m_holdingPruned = 32;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    Matrix m_matrix;
    ColorTransform m_color;
    std::vector<Rect> m_clips; ///< output-space clip rectangles, innermost last
};

} // namespace platform
