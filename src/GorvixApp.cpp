#include "GorvixApp.h"

#include "games/gorvix/beans/Beans.h"
#include "games/gorvix/resources/GorvixStyles.h"
#include "games/gorvix/views/EndScreenKit.h"
#include "games/gorvix/views/GameScreenView.h"
#include "games/gorvix/views/MainMenuView.h"
#include "games/gorvix/views/SettingsView.h"
#include "mobile/incentives/IncentivesView.h"
#include "mobile/lib/PictureLibrary.h"
#include "mobile/util/QVEvents.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/display/TextEvent.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/ViewNavigator.h"

platform::ViewClass GorvixApp::mainMenu() {
    return platform::viewClass<gorvix::MainMenuView>("MainMenuView");
}

GorvixApp::GorvixApp(platform::Runtime& runtime, Options options) : m_runtime(runtime) {
    m_services = std::make_unique<AppServices>(runtime, std::move(options.services));
    m_injector = std::make_unique<platform::Injector>(m_services->shared());

    AppServices* services = m_services.get();
    gorvix::Beans::declare(
        *m_injector,
        gorvix::Beans::Context{
            services->metrics(), services->stores(), services->files(), services->audio(),
            runtime.settings(), runtime.clock(),
            [services](const std::string& url) { services->opener().openUrl(url); },
            // Screens of later parts of the game; until they exist the actions only log.
            [] { mobile::QVEvents::debug("more games: no popup to open"); },
            [this](std::optional<std::string> installDate) {
                if (auto* nav = navigator())
                    nav->pushView(platform::viewClass<mobile::IncentivesView>("IncentivesView"),
                                  std::any(mobile::IncentivesView::Data{installDate}));
            },
            nullptr});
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
    // The screens that are opened by name; the navigator is made with the application's
    // children.
    m_listeners.emplace_back(*m_application, platform::UIComponent::CREATION_COMPLETE,
                             [this](platform::Event&) { registerScreens(); });
    m_listeners.emplace_back(runtime, platform::Event::DEACTIVATE,
                             [this](platform::Event&) { m_application->applicationDeactivated(); });
    m_listeners.emplace_back(runtime, platform::Event::ACTIVATE,
                             [this](platform::Event&) { m_application->applicationActivated(); });
}

void GorvixApp::registerScreens() {
    platform::ViewNavigator* nav = navigator();
    if (!nav || nav->findViewClass(gorvix::GameScreenView::NAME))
        return;
    nav->registerViewClass(gorvix::GameScreenView::viewClass(
        gorvix::GameScreenServices::from(*m_services, *m_injector)));
    gorvix::EndScreenKit::registerViews(*nav);
    nav->registerViewClass(platform::viewClass<gorvix::SettingsView>("SettingsView"));
}

void GorvixApp::setUpLooks() {
    m_pictures = std::make_unique<mobile::PictureLibrary>(m_runtime.textures());
    m_ui->setPictureResolver(m_pictures->resolver());
    m_fonts = std::make_shared<gorvix::BitmapFonts>(m_runtime.textures());
    gorvix::GorvixStyles::load(m_ui->styles(), m_services->files(), m_fonts);
    // Typed text goes to the focused text field.
    m_listeners.emplace_back(
        m_runtime.stage(), platform::TextEvent::TEXT_INPUT, [this](platform::Event& e) {
            auto* field = dynamic_cast<platform::TextInput*>(m_runtime.stage().focus());
            if (field)
                field->insertText(static_cast<platform::TextEvent&>(e).text);
        });
}

GorvixApp::~GorvixApp() {
    m_listeners.clear();
    m_runtime.setBeforeRender(nullptr);
    if (m_application)
        m_runtime.stage().removeChild(m_application);
    m_application = nullptr;
    m_ui.reset();
    m_pictures.reset();
    m_fonts.reset();
    m_injector.reset();
    m_services.reset();
    mobile::IncentivesView::reset();
}
