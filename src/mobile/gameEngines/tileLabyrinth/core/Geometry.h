#pragma once

#include "platform/display/Geometry.h"

namespace mobile {

/// Points (or vectors) and axis-aligned rectangles, in cells or in view pixels depending on
/// who holds them: the display layer's own, so the maze view hands them on as they are.
using Point = platform::Point;
using Rect = platform::Rect;

/// Point and rectangle arithmetic shared by the engine and the game, kept in one place so that
/// every piece measures the maze the same way.
class Geometry {
public:
    static constexpr double GEOMETRIC_EPSILON = 1e-7;

    static double length(const Point& v);
    static Point sum(const Point& a, const Point& b) { return {a.x + b.x, a.y + b.y}; }
    static Point difference(const Point& a, const Point& b) { return {a.x - b.x, a.y - b.y}; }
    static Point copy(const Point& p) { return p; }
    static double dot(const Point& a, const Point& b) { return a.x * b.x + a.y * b.y; }
    static Point scale(const Point& v, double s) { return {v.x * s, v.y * s}; }
    static bool isSmall(double v);

    /// How far p has come along the line from a to b, as a fraction of |b - a|; not a number
    /// when a and b coincide (there is no line to measure along).
    static double simpleRatio(const Point& a, const Point& p, const Point& b);

    /// The largest square cell that fits columns x rows (plus a margin of cells on every side)
    /// into r, and the maze rectangle of those cells centred in r. An empty grid or an empty r
    /// gives cells of size 0 rather than a division by zero.
    static Rect calcTileRect(const Rect& r, int columns, int rows, double margin);
    /// The cell size calcTileRect works with.
    static unsigned calcTileSize(const Rect& r, int columns, int rows, double margin);

    /// r scaled uniformly so that it covers inner (grown by margin) completely, centred on inner.
    /// An empty r cannot be scaled up: the answer is then an empty rectangle at inner's centre.
    static Rect fitOutsideRect(const Rect& r, const Rect& inner, double margin);
};

} // namespace mobile
