#pragma once

#include "platform/display/Geometry.h"

#include <optional>

namespace platform {

class DisplayObject;

/// How layouts see their elements. Components answer with their layout sizes; any other display
/// object with its bounds in the parent's space, and it keeps its own size.
struct LayoutElement {
    static bool included(const DisplayObject* o);
    static double preferredWidth(const DisplayObject* o);
    static double preferredHeight(const DisplayObject* o);
    static double minWidth(const DisplayObject* o);
    static double minHeight(const DisplayObject* o);
    static std::optional<double> percentWidth(const DisplayObject* o);
    static std::optional<double> percentHeight(const DisplayObject* o);
    static void setSize(DisplayObject* o, double w, double h);
    /// Positions are rounded to whole units so that pictures stay crisp.
    static void setPosition(DisplayObject* o, double x, double y);
    /// Where the element lies in its parent's space.
    static Rect bounds(const DisplayObject* o);
};

} // namespace platform
