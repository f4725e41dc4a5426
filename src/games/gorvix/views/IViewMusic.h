#pragma once

#include <string>

namespace gorvix {

/// A view that names the music looping while it is shown (a catalogue name). Views that do not
/// implement it have no music: the app music stops while they are shown. A view names it by
/// overriding music(), or viewMusic() when it keeps the name as a constant.
class IViewMusic {
public:
    virtual ~IViewMusic() = default;
    virtual std::string music() const {
        const char* name = viewMusic();
        return name ? name : "";
    }
    virtual const char* viewMusic() const { return nullptr; }
};

/// Marks the main menu, whose back key the application guards.
class IMainMenuView {
public:
    virtual ~IMainMenuView() = default;
};

} // namespace gorvix
