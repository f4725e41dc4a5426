#pragma once

#include "mobile/gameEngines/sound/ISoundPlayer.h"
#include "mobile/gameEngines/sound/SoundAsset.h"
#include "mobile/util/IScaler.h"
#include "platform/core/Random.h"
#include "platform/core/Scheduler.h"
#include "platform/inject/IInjectable.h"
#include "platform/storage/StoreRegistry.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewNavigatorApplication.h"

#include <cstdint>
#include <vector>

/// The application object: a view-navigator application whose first view is the main menu. It
/// starts the app, watches every view the navigator adds or removes (skin decoration, the
/// looping music each view names, the screen sounds), holds all sound while the app is in the
/// background and lets it resume only on a later touch, guards the back key on the main menu,
/// plays the sound requests, and records the install date.
class Gorvix : public platform::ViewNavigatorApplication, public platform::IInjectable {
public:
    Gorvix(platform::ViewClass firstView, platform::StoreRegistry& stores,
           platform::IRandom& random, platform::Scheduler& scheduler);
    ~Gorvix() override;

    void inject(platform::Injector& injector) override;
    void postConstruct() override;

    /// The back button's height in the action bar on the design canvas.
    static constexpr double BACK_BUTTON_HEIGHT = 46;

    double backButtonScale() const { return m_backButtonScale; }
    int navigationPadding() const { return m_navigationPadding; }
    const mobile::SoundAsset& currentMusic() const { return m_currentMusic; }
    bool soundResumePending() const { return m_soundResumeTimeoutId != 0; }

    void onViewAdded(platform::View& view);
    void onViewRemoved(platform::View& view);

protected:
    void onDeactivate() override;
    void onActivate() override;

private:
    void onInitialize();
    void setInstallationTracker();
    void onAllowSoundResumeTimeout();
    void onStageTouched();
    void onHardwareKey(platform::Event& e);
    void watchNavigator();

    platform::StoreRegistry& m_stores;
    platform::IRandom& m_random;
    platform::Scheduler& m_scheduler;
    mobile::IScaler* m_scaler = nullptr;
    mobile::ISoundPlayer* m_soundPlayer = nullptr;
    platform::EventDispatcher* m_dispatcher = nullptr;
    double m_backButtonScale = 1;
    int m_navigationPadding = 10;
    mobile::SoundAsset m_currentMusic;
    std::uint64_t m_soundResumeTimeoutId = 0;
    platform::ScopedListener m_stageTouch;
    platform::ScopedListener m_keyDown;
    platform::ScopedListener m_keyUp;
    platform::ScopedListener m_creation;
    std::vector<platform::ScopedListener> m_listeners;
};
