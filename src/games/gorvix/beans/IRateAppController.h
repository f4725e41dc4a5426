#pragma once

namespace gorvix {

/// Decides when to ask the player to rate the app.
class IRateAppController {
public:
    virtual ~IRateAppController() = default;
    /// True when it has just opened the rate prompt (the caller waits for the answer).
    virtual bool showRateAppPopup() = 0;
};

} // namespace gorvix
