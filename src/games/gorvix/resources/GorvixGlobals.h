#pragma once

#include <cstdint>

namespace gorvix {

/// Run-wide flags that let a screen tell an activation after the app came back from the
/// background from an ordinary one.
class GorvixGlobals final {
public:
    GorvixGlobals() = delete;

    /// False while the application is in the background.
    static bool applicationActive;
    /// True from going to the background until the next removal of any screen.
    static bool restoredFromBackground() { return s_restoredFromBackground; }
    static void setRestoredFromBackground(bool value) { s_restoredFromBackground = value; }
    /// Milliseconds after coming back before a touch may resume the paused sound.
    static constexpr std::uint32_t ALLOW_SOUND_RESUME_AFTER_BACKGROUND = 2500;
    /// The first level chosen in a run starts without the full-screen ad.
    static bool skipAdFirstTime;

    /// Back to the values at start (tests).
    static void reset();

private:
    static bool s_restoredFromBackground;
};

} // namespace gorvix
