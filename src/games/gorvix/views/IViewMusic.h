#pragma once

namespace gorvix {

/// A screen that names the looping music the application plays while it is shown (its public
/// constant `music`); the application reads it through this when the navigator adds the view.
class IViewMusic {
public:
    virtual ~IViewMusic() = default;
    /// A catalogue sound name.
    virtual const char* viewMusic() const = 0;
};

} // namespace gorvix
