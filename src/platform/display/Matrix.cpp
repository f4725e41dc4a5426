/*
 * Builds, chains and inverts the affine transforms that carry points and rectangles between
 * display spaces. Order matters: a.concat(b) applies a first.
 */
#include "platform/display/Matrix.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

Matrix Matrix::compose(double x, double y, double scaleX, double scaleY, double degrees) {
    if (degrees == 0)
        return {scaleX, 0, 0, scaleY, x, y};
    double r = degrees * std::numbers::pi / 180.0;
    double cs = std::cos(r), sn = std::sin(r);
    // Quarter turns exactly, so a half turn stays a plain mirrored copy when drawn.
    if (std::fmod(degrees, 90.0) == 0) {
        // At 180 degrees sin() returns about 1.2e-16 rather than 0, which would make
        // isAxisAligned() false.
        cs = std::round(cs);
        sn = std::round(sn);
    }
    return {cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, x, y};
}

Rect Matrix::transformRect(const Rect& r) const {
    Point p[4] = {transformPoint({r.x, r.y}), transformPoint({r.right(), r.y}),
                  transformPoint({r.x, r.bottom()}), transformPoint({r.right(), r.bottom()})};
    // Mirroring swaps corners, so the extremes are searched for: x 2 to 5 scaled by -1 gives left
    // -5, width 3.
    double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (const Point& q : p) {
        l = std::min(l, q.x);
        t = std::min(t, q.y);
        rr = std::max(rr, q.x);
        bb = std::max(bb, q.y);
    }
    return {l, t, rr - l, bb - t};
}

Matrix Matrix::concat(const Matrix& n) const {
    return {a * n.a + b * n.c, a * n.b + b * n.d,          c * n.a + d * n.c,
            c * n.b + d * n.d, tx * n.a + ty * n.c + n.tx, tx * n.b + ty * n.d + n.ty};
}

Matrix Matrix::inverted() const {
    double det = a * d - b * c;
    if (det == 0)
        return {0, 0, 0, 0, 0, 0};
    double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The offset is undone in the inverse's scale: for scale 2 and tx 10 it is -5, so 18 maps back
    // to 4.
    return {ia, ib, ic, id, -(tx * ia + ty * ic), -(tx * ib + ty * id)};
}

} // namespace platform
