/*
 * Puts the whole program together over a runtime and takes it apart again. The constructor builds
 * in order of need: services, the beans that use them, the UI context that is given the beans, the
 * styles, and then the application on the stage. The application's forced first validation creates
 * the navigator, at which point the screens are registered by name. Callbacks handed to the beans
 * reach the screens later through that navigator. The destructor works backwards from the
 * listeners and the application to the services.
 */
#include "GorvixApp.h"

#include "games/gorvix/beans/Beans.h"
#include "games/gorvix/beans/RateAppController.h"
#include "games/gorvix/data/IGameData.h"
#include "games/gorvix/popups/GenericPopup.h"
#include "games/gorvix/popups/MoreGamesPopup.h"
#include "games/gorvix/popups/RatePopup.h"
#include "games/gorvix/resources/GorvixStyles.h"
#include "games/gorvix/skins/ActionBarSkin.h"
#include "games/gorvix/views/ChapterSelectView.h"
#include "games/gorvix/views/ControlsOptionsView.h"
#include "games/gorvix/views/CreditsView.h"
#include "games/gorvix/views/EndScreenKit.h"
#include "games/gorvix/views/GameScreenView.h"
#include "games/gorvix/views/HowToPlayView.h"
#include "games/gorvix/views/LevelSelectView.h"
#include "games/gorvix/views/MainMenuView.h"
#include "games/gorvix/views/SettingsView.h"
#include "games/gorvix/views/TrailerView.h"
#include "mobile/events/StageEvent.h"
#include "mobile/gameEngines/sound/ISoundPlayer.h"
#include "mobile/incentives/IncentivesView.h"
#include "mobile/lib/PictureLibrary.h"
#include "mobile/util/IScaler.h"
#include "mobile/util/QVEvents.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/display/TextEvent.h"
#include "platform/ui/KeyButtonPress.h"
#include "platform/ui/StyleManager.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/ViewNavigator.h"

platform::ViewClass GorvixApp::mainMenu() {
    return platform::viewClass<gorvix::MainMenuView>(gorvix::MainMenuView::NAME);
}

// The game data and the sound player are taken with get() and must be among the beans; the scaler
// comes as a pointer from find() and may be null.
gorvix::GameScreenServices GorvixApp::gameScreenServices(AppServices& app,
                                                         const platform::Injector& beans) {
    gorvix::GameScreenServices services{
        beans.get<gorvix::IGameData>(),    app.files(),
        app.runtime().scheduler(),         app.random(),
        beans.get<mobile::ISoundPlayer>(), app.runtime().paths().assets};
    services.scaler = beans.find<mobile::IScaler>();
    return services;
}

GorvixApp::GorvixApp(platform::Runtime& runtime, Options options) : m_runtime(runtime) {
    m_services = std::make_unique<AppServices>(runtime, std::move(options.services));
    m_injector = std::make_unique<platform::Injector>(m_services->shared());

    // A plain pointer for the lambdas below. It stays valid for the beans because the destructor
    // drops the injector before the services.
    AppServices* services = m_services.get();
    gorvix::Beans::declare(
        *m_injector,
        gorvix::Beans::Context{
            services->metrics(), services->stores(), services->files(), services->audio(),
            runtime.settings(), runtime.clock(),
            [services](const std::string& url) { services->opener().openUrl(url); },
            [this] { openMoreGames(); },
            [this](std::optional<std::string> installDate) {
                // Without a navigator or a registered incentives screen the request is dropped.
                // The install date travels to the view as its data and may be absent.
                if (auto* nav = navigator())
                    if (auto* rewards = nav->findViewClass(mobile::IncentivesView::NAME))
                        nav->pushView(*rewards,
                                      std::any(mobile::IncentivesView::Data{installDate}));
            },
            [this] {
                // Over the whole application, whichever screen is on top.
                if (m_application)
                    gorvix::GenericPopup::open(std::make_unique<gorvix::RatePopup>(),
                                               *m_application);
            }});
    m_injector->build();
    mobile::IncentivesView::configure(
        runtime.settings().getString("server.signUpUrl"),
        [services](const std::string& url) { services->opener().openUrl(url); });

    m_ui = std::make_unique<platform::UIContext>(runtime.stage(), runtime.scheduler(), nullptr,
                                                 &runtime.textures(), m_injector.get());
    runtime.setBeforeRender([this] { m_ui->validate(); });
    setUpLooks();

    platform::ViewClass first = options.firstView ? options.firstView : mainMenu();
    m_application = runtime.stage().addChild(std::make_unique<Gorvix>(
        first, services->stores(), services->random(), runtime.scheduler()));
    // The navigator is made at the application's first validation; the screens it knows by
    // name (the ones level files and other screens ask for) are registered right then.
    m_listeners.emplace_back(*m_application, platform::UIComponent::CREATION_COMPLETE,
                             [this](platform::Event& e) {
                                 // Compares the target so that a completion event coming from some
                                 // other component does not start the registration.
                                 if (e.target() == m_application)
                                     registerScreens();
                             });
    // Has to follow the listener above: this call creates the navigator, and the screens are to be
    // registered on that occasion and not at the first frame.
    m_application->validateNow();
    m_listeners.emplace_back(runtime, platform::Event::DEACTIVATE,
                             [this](platform::Event&) { m_application->applicationDeactivated(); });
    m_listeners.emplace_back(runtime, platform::Event::ACTIVATE,
                             [this](platform::Event&) { m_application->applicationActivated(); });
    // A resized window is the desktop's turn of the device: told again each time.
    m_listeners.emplace_back(runtime, platform::Event::RESIZE, [this](platform::Event&) {
        m_services->shared().dispatchEvent(
            mobile::StageEvent(mobile::StageEvent::ORIENTATION_CHANGE, &m_runtime.stage()));
    });
}

void GorvixApp::registerScreens() {
    platform::ViewNavigator* nav = navigator();
    // A registered game screen means this has run already. A second run would add another
    // VIEW_ADDED listener below, and each showing of the game screen would then count twice.
    if (!nav || nav->findViewClass(gorvix::GameScreenView::NAME))
        return;
    using namespace gorvix;
    nav->registerViewClass(mainMenu());
    nav->registerViewClass(GameScreenView::viewClass(gameScreenServices(*m_services, *m_injector)));
    nav->registerViewClass(platform::viewClass<HowToPlayView>(HowToPlayView::NAME));
    nav->registerViewClass(platform::viewClass<SettingsView>(SettingsView::NAME));
    nav->registerViewClass(platform::viewClass<ControlsOptionsView>(ControlsOptionsView::NAME));
    nav->registerViewClass(platform::viewClass<CreditsView>(CreditsView::NAME));
    nav->registerViewClass(platform::viewClass<TrailerView>(TrailerView::NAME));
    nav->registerViewClass(platform::viewClass<ChapterSelectView>(ChapterSelectView::NAME));
    nav->registerViewClass(platform::viewClass<LevelSelectView>(LevelSelectView::NAME));
    nav->registerViewClass(
        platform::viewClass<mobile::IncentivesView>(mobile::IncentivesView::NAME));
    // Pause, level complete, level failed and the final picture.
    gorvix::EndScreenKit::registerViews(*nav);
    // The rate prompt counts every showing of the game screen, also its return under a popped
    // pause or end screen.
    m_listeners.emplace_back(*nav, platform::ViewNavigator::VIEW_ADDED, [this](platform::Event& e) {
        auto* view = static_cast<platform::ViewNavigatorEvent&>(e).view;
        // The cast gives null for a null view as well as for other screens. Start a level, pause
        // and go back: the game screen is added twice and counts 2, while the pause screen counts
        // nothing.
        if (dynamic_cast<gorvix::GameScreenView*>(view))
            if (auto* rate = m_injector->find<gorvix::RateAppController>())
                rate->onGameViewAdded();
    });
}

void GorvixApp::openMoreGames() {
    platform::ViewNavigator* nav = navigator();
    // With no active view the application serves as the popup's owner. The cast gives both arms of
    // the conditional the common type DisplayObject.
    platform::DisplayObject* over = nav && nav->activeView()
                                        ? static_cast<platform::DisplayObject*>(nav->activeView())
                                        : m_application;
    if (over)
        gorvix::GenericPopup::open(std::make_unique<gorvix::MoreGamesPopup>(), *over);
}

void GorvixApp::setUpLooks() {
    m_pictures = std::make_unique<mobile::PictureLibrary>(m_runtime.textures());
    m_ui->setPictureResolver(m_pictures->resolver());
    // Ownership is shared with the global style set below, so dropping m_fonts alone does not free
    // the fonts. std::any gives back only the exact type put in, which is why they are first
    // converted to a shared pointer to const IFontDepot.
    m_fonts = std::make_shared<gorvix::BitmapFonts>(m_runtime.textures());
    gorvix::GorvixStyles::load(m_ui->styles(), m_services->files(), m_fonts);
    // Every bitmap text finds the shared fonts unless its style names others.
    m_ui->styles().setStyle(
        platform::StyleManager::GLOBAL, "fontDepot",
        platform::StyleValue(std::any(std::shared_ptr<const mobile::IFontDepot>(m_fonts))));
    m_ui->styles().setStyle(
        "ActionBar", "skinClass",
        platform::ClassFactory{"ActionBarSkin",
                               [] { return std::make_unique<gorvix::ActionBarSkin>(); }});
    m_keyButtons = std::make_unique<platform::KeyButtonPress>(*m_ui);
    // Typed text goes to the focused text field.
    m_listeners.emplace_back(
        m_runtime.stage(), platform::TextEvent::TEXT_INPUT, [this](platform::Event& e) {
            // No focus and a focus on something other than a text field both give null, and the
            // text is then dropped.
            auto* field = dynamic_cast<platform::TextInput*>(m_runtime.stage().focus());
            if (field)
                field->insertText(static_cast<platform::TextEvent&>(e).text);
        });
}

GorvixApp::~GorvixApp() {
    // The listeners go first because their handlers use the application, the services and the UI
    // context released below.
    m_listeners.clear();
    m_keyButtons.reset();
    // The render hook calls m_ui, so it is removed before m_ui goes.
    m_runtime.setBeforeRender(nullptr);
    // The application leaves the stage while the beans still exist, as Gorvix keeps pointers to
    // the sound player and the scaler.
    if (m_application)
        m_runtime.stage().removeChild(m_application);
    m_application = nullptr;
    m_ui.reset();
    m_pictures.reset();
    m_fonts.reset();
    m_injector.reset();
    m_services.reset();
    // The view's static opener callback holds a pointer to the services, so it is cleared here and
    // does not outlast this object.
    mobile::IncentivesView::reset();
}
