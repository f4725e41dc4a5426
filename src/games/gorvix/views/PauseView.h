#pragma once

#include "games/gorvix/views/IViewMusic.h"
#include "games/gorvix/views/ViewData.h"
#include "platform/inject/IInjectable.h"
#include "platform/ui/View.h"

#include <memory>
#include <optional>

namespace platform {
class Button;
class ClipLibrary;
class Group;
class Image;
class MovieClip;
class Animate;
} // namespace platform

namespace mobile {
class IScaler;
}

namespace gorvix {

/// The screen over a paused level, pushed by the game screen with a PauseData: the frozen
/// picture of the game stays until a curtain animation has covered it, then the buttons scale
/// in. Resume (and the back key), Levels and Menu leave a ViewAction for the game screen;
/// Settings opens the settings screen over it, the ad-free button the ad-free popup.
class PauseView : public platform::View, public IViewMusic, public platform::IInjectable {
public:
    static constexpr const char* NAME = "PauseView";
    static constexpr const char* TITLE = "Pause";
    static constexpr const char* STATE_INITIAL = "initial";
    static constexpr const char* STATE_BUTTONS = "buttons";
    static constexpr const char* SETTINGS_VIEW = "SettingsView";
    static constexpr double screenMargin = 5;

    PauseView();
    ~PauseView() override;

    std::string music() const override { return "bubbles"; }
    void inject(platform::Injector& injector) override;
    std::any createReturnObject() override;

    // Parts, for tests and pictures.
    platform::Group* background() const { return m_background; }
    platform::Group* buttonsContainer() const { return m_buttonsContainer; }
    platform::Button* resumeButton() const { return m_resumeButton; }
    platform::Button* levelsButton() const { return m_levelsButton; }
    platform::Button* menuButton() const { return m_menuButton; }
    platform::Button* settingsButton() const { return m_settingsButton; }
    platform::Button* adfreeButton() const { return m_adfreeButton; }
    platform::Image* capture() const { return m_capt; }
    platform::MovieClip* backAnimation() const { return m_back; }

    void onResumeClick();
    void onLevelsClick();
    void onMenuClick();
    void onSettingsClick();
    void onAdFreeClick();
    /// The curtain reached its last frame.
    void onAnimComplete();
    /// Takes the frozen picture off and frees it; a second call finds nothing to do.
    void clearPreviousViewSnapshot();

protected:
    void viewDeactivated() override;
    void viewActivated() override;
    void viewCreated() override;
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    const PauseData* pauseData() const;
    void leave(ViewAction action);
    double ratioMin() const;

    mobile::IScaler* m_scaler = nullptr;
    std::unique_ptr<platform::ClipLibrary> m_clips;
    platform::Group* m_background = nullptr;
    platform::Image* m_capt = nullptr;
    platform::MovieClip* m_back = nullptr;
    platform::Group* m_buttonsContainer = nullptr;
    platform::Button* m_resumeButton = nullptr;
    platform::Button* m_levelsButton = nullptr;
    platform::Button* m_menuButton = nullptr;
    platform::Button* m_settingsButton = nullptr;
    platform::Group* m_adGroup = nullptr;
    platform::Button* m_adfreeButton = nullptr;
    std::unique_ptr<platform::Animate> m_buttonsIn;
    std::optional<ViewAction> m_returnObject;
};

} // namespace gorvix
