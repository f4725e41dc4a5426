#pragma once

#include "AppServices.h"
#include "Gorvix.h"
#include "games/gorvix/data/BitmapFonts.h"
#include "games/gorvix/views/GameScreenView.h"
#include "mobile/lib/PictureLibrary.h"
#include "platform/inject/Injector.h"
#include "platform/ui/KeyButtonPress.h"
#include "platform/ui/UIContext.h"

#include <memory>

/// The whole program over one runtime: the services, the bean container with its beans, the UI
/// context and the application object on the stage. The executable makes one; scenario tests
/// make one headless.
class GorvixApp {
public:
    struct Options {
        AppServices::Options services;
        /// The first view; the main menu unless a test starts elsewhere.
        platform::ViewClass firstView;
    };

    GorvixApp(platform::Runtime& runtime, Options options);
    ~GorvixApp();
    GorvixApp(const GorvixApp&) = delete;
    GorvixApp& operator=(const GorvixApp&) = delete;

    AppServices& services() { return *m_services; }
    platform::Injector& injector() { return *m_injector; }
    /// The six shared bitmap fonts.
    std::shared_ptr<gorvix::BitmapFonts> fonts() const { return m_fonts; }
    platform::UIContext& ui() { return *m_ui; }
    Gorvix& application() { return *m_application; }
    platform::ViewNavigator* navigator() const { return m_application->navigator(); }

    /// The main menu's view class.
    static platform::ViewClass mainMenu();
    /// What the game screen is made with: the run's services, the game data, the sound player
    /// and the scaler among the beans.
    static gorvix::GameScreenServices gameScreenServices(AppServices& app,
                                                         const platform::Injector& beans);

private:
    void setUpLooks();
    void registerScreens();
    /// The more-games popup over the active screen.
    void openMoreGames();

    platform::Runtime& m_runtime;
    std::unique_ptr<AppServices> m_services;
    std::unique_ptr<platform::Injector> m_injector;
    std::unique_ptr<platform::UIContext> m_ui;
    std::unique_ptr<mobile::PictureLibrary> m_pictures;
    std::unique_ptr<platform::KeyButtonPress> m_keyButtons;
    std::shared_ptr<gorvix::BitmapFonts> m_fonts;
    Gorvix* m_application = nullptr;
    std::vector<platform::ScopedListener> m_listeners;
};
