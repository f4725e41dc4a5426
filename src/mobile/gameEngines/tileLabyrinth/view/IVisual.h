#pragma once

namespace mobile {

class IView;

/// Anything the maze view advances once per display frame: piece sprites, effects, floating
/// numbers.
class IVisual {
public:
    virtual ~IVisual() = default;
    virtual void init(IView& view) = 0;
    virtual void dispose() = 0;
    virtual void enterFrame(double time) = 0;
    /// Position in plane pixels.
    virtual void setXY(double x, double y) = 0;
    virtual unsigned plane() const = 0;
};

} // namespace mobile
