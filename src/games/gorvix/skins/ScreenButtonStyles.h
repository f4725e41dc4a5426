#pragma once

#include <array>
#include <string_view>

namespace platform {
class StyleManager;
}

namespace gorvix {

/// The style names the popups and secondary screens give their picture buttons, with the
/// pictures each shows. install() fills in, for every one of them, the two pictures and
/// PictureButtonSkin wherever the style sheet has not given them already, so the screens show
/// their buttons whatever skins the rest of the sheet names.
class ScreenButtonStyles final {
public:
    ScreenButtonStyles() = delete;

    struct Entry {
        std::string_view styleName;
        std::string_view up;
        std::string_view down;
    };
    static constexpr const char* FX_ON = "button-fx-on";
    static constexpr const char* FX_OFF = "button-fx-off";
    static constexpr const char* MUSIC_ON = "button-music-on";
    static constexpr const char* MUSIC_OFF = "button-music-off";
    static constexpr const char* CREDITS = "creditsButton";
    static constexpr const char* CONTROLS = "controlsButton";
    static constexpr const char* AD_FREE = "adFreeButton";
    static constexpr const char* CLOSE = "closeButton";
    static constexpr const char* ARROW_NEXT = "arrowNextButton";
    static constexpr const char* ARROW_PREVIOUS = "arrowPreviousButton";
    static constexpr const char* SAVE_SETTINGS = "saveSettingsButton";

    static constexpr std::array<Entry, 11> ENTRIES{{
        {FX_ON, "ButtonFxOn_up", "ButtonFxOn_down"},
        {FX_OFF, "ButtonFxOff_up", "ButtonFxOff_down"},
        {MUSIC_ON, "ButtonMusicOn_up", "ButtonMusicOn_down"},
        {MUSIC_OFF, "ButtonMusicOff_up", "ButtonMusicOff_down"},
        {CREDITS, "ButtonCredits_up", "ButtonCredits_down"},
        {CONTROLS, "ButtonControls_Up", "ButtonControls_Down"},
        {AD_FREE, "ButtonAdFree_up", "ButtonAdFree_down"},
        {CLOSE, "ButtonClose_up", "ButtonClose_down"},
        {ARROW_NEXT, "ArrowNext_up", "ArrowNext_down"},
        {ARROW_PREVIOUS, "ArrowPrevious_up", "ArrowPrevious_down"},
        {SAVE_SETTINGS, "SaveSettings_up", "SaveSettings_down"},
    }};

    static void install(platform::StyleManager& styles);
};

} // namespace gorvix
