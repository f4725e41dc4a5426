#pragma once

#include "platform/display/Geometry.h"
#include "platform/display/Matrix.h"

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

namespace platform {

class Texture;

/// A retained list of drawing commands, drawn again each frame until cleared. Rectangles are
/// filled with the current fill (colour or bitmap); bitmap rectangles are self-contained.
/// Tests read commands() to see what a component drew.
class Graphics {
public:
    struct SolidFill {
        std::uint32_t color; ///< 0xRRGGBB
        double alpha;
    };
    /// `matrix` maps the picture's pixels into local space (its scale, mirroring included, and
    /// offset; a rotation in it is not drawn); with `repeat` the picture tiles everywhere.
    struct BitmapFill {
        std::shared_ptr<Texture> texture;
        Matrix matrix;
        bool repeat;
        bool smooth;
    };
    struct EndFill {};
    struct DrawRect {
        Rect rect;
    };
    /// `src` of the picture stretched into `dst` (or tiled at its own size with `repeat`),
    /// mirrored inside `dst` with `flipX`.
    struct DrawBitmapRect {
        std::shared_ptr<Texture> texture;
        Rect src;
        Rect dst;
        bool smooth;
        bool repeat;
        bool flipX;
    };
    using Command = std::variant<SolidFill, BitmapFill, EndFill, DrawRect, DrawBitmapRect>;

    void clear() { m_commands.clear(); }
    void beginFill(std::uint32_t rgb, double alpha = 1.0);
    void beginBitmapFill(std::shared_ptr<Texture> texture, const Matrix& matrix = {},
                         bool repeat = true, bool smooth = false);
    void endFill();
    void drawRect(double x, double y, double width, double height);
    void drawBitmapRect(std::shared_ptr<Texture> texture, const Rect& src, const Rect& dst,
                        bool smooth = true, bool repeat = false, bool flipX = false);

    const std::vector<Command>& commands() const { return m_commands; }
    bool empty() const { return m_commands.empty(); }
    /// Union of every rectangle drawn.
    Rect bounds() const;
    /// Whether a filled rectangle (any alpha, even 0) or a bitmap rectangle covers the point.
    bool hitTest(Point local) const;

private:
    std::vector<Command> m_commands;
};

} // namespace platform
