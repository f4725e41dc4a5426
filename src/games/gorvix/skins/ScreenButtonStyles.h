#pragma once

#include "platform/display/Geometry.h"

#include <array>
#include <memory>
#include <string_view>

namespace platform {
class Button;
} // namespace platform

namespace gorvix {

/// The style names the popups and secondary screens give their picture buttons, and the
/// image-button skin each wears (the style sheet gives them their skins and click sounds);
/// makeButton() makes a button of a style at its skin's nominal size.
class ScreenButtonStyles final {
public:
    ScreenButtonStyles() = delete;

    struct Entry {
        std::string_view styleName;
        std::string_view skinName;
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
    static constexpr const char* BACK = "backButton";

    static constexpr std::array<Entry, 12> ENTRIES{{
        {FX_ON, "FxOnButtonSkin"},
        {FX_OFF, "FxOffButtonSkin"},
        {MUSIC_ON, "MusicOnButtonSkin"},
        {MUSIC_OFF, "MusicOffButtonSkin"},
        {CREDITS, "CreditsButtonSkin"},
        {CONTROLS, "ControlsButtonSkin"},
        {AD_FREE, "AdFreeButtonSkin"},
        {CLOSE, "CloseButtonSkin"},
        {ARROW_NEXT, "ArrowNextSkin"},
        {ARROW_PREVIOUS, "ArrowPreviousSkin"},
        {SAVE_SETTINGS, "SaveSettingsSkin"},
        {BACK, "BackButtonSkin"},
    }};

    /// The nominal size of the skin a style names; 0 x 0 for another style.
    static platform::Point nominalSize(std::string_view styleName);
    /// A button of that style at its nominal size times `scale`.
    static std::unique_ptr<platform::Button> makeButton(std::string_view styleName,
                                                        double scale = 1);
};

} // namespace gorvix
