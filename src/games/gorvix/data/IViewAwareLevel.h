#pragma once

#include <string>

namespace gorvix {

/// A level that names the screen to show, in place of the level-complete screen, when the player
/// goes on after winning it (the final picture after the last level).
class IViewAwareLevel {
public:
    static constexpr const char* COMPLETE_VIEW_CHANGE = "completeViewChange";

    virtual ~IViewAwareLevel() = default;
    /// A view name; empty for none.
    virtual const std::string& completeView() const = 0;
    virtual void setCompleteView(const std::string& view) = 0;
};

} // namespace gorvix
