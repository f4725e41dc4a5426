#pragma once

#include "games/gorvix/views/IViewMusic.h"
#include "platform/inject/IInjectable.h"
#include "platform/ui/View.h"

#include <string>

namespace mobile {
class IScaler;
}
namespace platform {
class Button;
class Group;
class MovieClip;
} // namespace platform

namespace gorvix {

class IGameData;

/// The settings screen: sound-effects and music toggles, the ways to the credits and to the
/// pad-layout chooser, and the ad-free offer, over the guided bee. A toggle shows its state only
/// by its style name ("button-fx-on" / "button-fx-off" ...); a tap flips the style's last word
/// and stores the new state at once. The toggles follow the stored settings at each
/// activation, except right after a return from the background.
class SettingsView : public platform::View, public platform::IInjectable, public IViewMusic {
public:
    static constexpr const char* music = "bubbles";
    static constexpr const char* TITLE = "Settings";
    /// The name the screen is registered and opened by.
    static constexpr const char* NAME = "SettingsView";
    static constexpr const char* VIEW_NAME = "Settings";
    static constexpr const char* AD_FREE_CLICK = "Ad-free-version - Settings";
    static constexpr const char* BEE_CLIP = "GuidedBee";
    static constexpr double BEE_Y = 80;
    static constexpr unsigned screenMargin = 5;
    static constexpr double BUTTON_GAP = 12;

    SettingsView();
    ~SettingsView() override;

    void inject(platform::Injector& injector) override;
    const char* viewMusic() const override { return music; }

    platform::Button* fxButton() const { return m_fxButton; }
    platform::Button* musicButton() const { return m_musicButton; }
    platform::Button* creditsButton() const { return m_creditsButton; }
    platform::Button* controlsButton() const { return m_controlsButton; }
    platform::Group* adGroup() const { return m_adGroup; }
    platform::Button* adfreeButton() const { return m_adfreeButton; }
    platform::MovieClip* bee() const { return m_bee; }

    void onFxClick();
    void onMusicClick();
    void onCreditsClick();
    void onControlsClick();
    void onAdFreeClick();

    /// The style name after a tap: the word after the last "-" becomes "off" when it was
    /// "on", else "on".
    static std::string toggledStyle(const std::string& styleName);
    /// Whether a style name says "on".
    static bool isOn(const std::string& styleName);

protected:
    void viewActivated() override;
    void createChildren() override;

private:
    double ratio() const;

    IGameData* m_gameData = nullptr;
    mobile::IScaler* m_scaler = nullptr;
    platform::Button* m_fxButton = nullptr;
    platform::Button* m_musicButton = nullptr;
    platform::Button* m_creditsButton = nullptr;
    platform::Button* m_controlsButton = nullptr;
    platform::Group* m_adGroup = nullptr;
    platform::Button* m_adfreeButton = nullptr;
    platform::MovieClip* m_bee = nullptr;
};

} // namespace gorvix
