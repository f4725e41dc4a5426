#pragma once

namespace mobile {

/// The on-screen area that hosts the maze. The engine only needs its size when a play starts;
/// the maze view that draws into it knows the concrete display node behind it.
class IViewContainer {
public:
    virtual ~IViewContainer() = default;
    virtual double width() const = 0;
    virtual double height() const = 0;
};

} // namespace mobile
