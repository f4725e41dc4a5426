/*
 * Measures vectors and fits rectangles for laying out the maze. calcTileRect builds on
 * calcTileSize, so the cell size and the centred rectangle agree.
 */
#include "mobile/gameEngines/tileLabyrinth/core/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mobile {

double Geometry::length(const Point& v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

bool Geometry::isSmall(double v) {
    return std::fabs(v) < GEOMETRIC_EPSILON;
}

// Projects p onto the line: a (0,0), b (4,0), p (1,3) gives 4 / 16 = 0.25. Values below 0 or above
// 1 mean p lies beyond an end.
double Geometry::simpleRatio(const Point& a, const Point& p, const Point& b) {
    Point ab = difference(b, a);
    double denominator = dot(ab, ab);
    if (denominator == 0)
        return std::numeric_limits<double>::quiet_NaN();
    return dot(ab, difference(p, a)) / denominator;
}

unsigned Geometry::calcTileSize(const Rect& r, int columns, int rows, double margin) {
    double across = columns + 2 * margin;
    double down = rows + 2 * margin;
    // The negated comparisons also reject a width or height that is not a number.
    if (columns <= 0 || rows <= 0 || across <= 0 || down <= 0 || !(r.width > 0) || !(r.height > 0))
        return 0;
    // For 320 x 480 with 10 columns, 12 rows and margin 1: floor(320 / 12) = 26 and floor(480 /
    // 14) = 34, so the cell is 26.
    double s = std::min(std::floor(r.width / across), std::floor(r.height / down));
    if (!std::isfinite(s) || s <= 0)
        return 0;
    return static_cast<unsigned>(s);
}

Rect Geometry::calcTileRect(const Rect& r, int columns, int rows, double margin) {
    double s = calcTileSize(r, columns, rows, margin);
    double w = s * std::max(columns, 0);
    double h = s * std::max(rows, 0);
    return {std::floor(r.x + (r.width - w) / 2), std::floor(r.y + (r.height - h) / 2), w, h};
}

Rect Geometry::fitOutsideRect(const Rect& r, const Rect& inner, double margin) {
    double cx = inner.x + inner.width / 2;
    double cy = inner.y + inner.height / 2;
    if (!(r.width > 0) || !(r.height > 0))
        return {cx, cy, 0, 0};
    // The larger ratio is the one that covers both directions; the smaller would leave a gap in
    // one.
    double k =
        std::max((inner.width + 2 * margin) / r.width, (inner.height + 2 * margin) / r.height);
    double w = r.width * k;
    double h = r.height * k;
    return {cx - w / 2, cy - h / 2, w, h};
}

} // namespace mobile
