#pragma once

namespace gorvix {

/// A view skin with decoration of its own (animations, bubbles) that runs only while its view
/// is shown.
class IActiveSkin {
public:
    virtual ~IActiveSkin() = default;
    virtual void activate() = 0;
    virtual void deactivate() = 0;
};

} // namespace gorvix
