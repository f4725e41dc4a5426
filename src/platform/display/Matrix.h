#pragma once

#include "platform/display/Geometry.h"

namespace platform {

/// A 2D affine transform in the usual display-list form:
///   x' = a*x + c*y + tx,  y' = b*x + d*y + ty.
/// A negative a or d mirrors. concat(m) applies m after this one.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    bool operator==(const Matrix&) const = default;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    /// Scale, then rotate by `degrees` (clockwise on screen, y down), then translate.
    static Matrix compose(double x, double y, double scaleX, double scaleY, double degrees);

    Point transformPoint(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// Bounding box of the transformed corners.
    Rect transformRect(const Rect& r) const;
    /// This transform followed by `next`.
    Matrix concat(const Matrix& next) const;
    /// The reverse mapping; a singular matrix (a zero scale) gives a matrix of zeros.
    Matrix inverted() const;
    bool isIdentity() const { return *this == Matrix{}; }
    /// Only scale (possibly negative) and translation: drawable with a plain rectangle copy.
    bool isAxisAligned() const { return b == 0 && c == 0; }
};

} // namespace platform
