#pragma once

namespace platform {

class Injector;

/// An object that takes its collaborators from the container when it is wired: views, skins and
/// other objects made after start-up ask to be wired when they come on screen.
class IInjectable {
public:
    virtual ~IInjectable() = default;
    /// Looks up collaborators; called once per wiring, before postConstruct.
    virtual void inject(Injector& injector) = 0;
    virtual void postConstruct() {}
};

} // namespace platform
