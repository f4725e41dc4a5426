#pragma once

namespace mobile {

class IGameVisual;

/// A motion laid over a visual's position (such as the dog's bob), driven by wall-clock time.
class IVisualEffect {
public:
    virtual ~IVisualEffect() = default;
    virtual void start(IGameVisual& visual, double time) = 0;
    virtual void stop(IGameVisual& visual, double time) = 0;
    virtual void frame(IGameVisual& visual, double time) = 0;
};

} // namespace mobile
