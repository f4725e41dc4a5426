#include "GorvixApp.h"

#include "games/gorvix/beans/Beans.h"
#include "games/gorvix/data/IGameData.h"
#include "games/gorvix/views/GameScreenView.h"
#include "games/gorvix/views/MainMenuView.h"
#include "mobile/gameEngines/sound/ISoundPlayer.h"
#include "mobile/util/IScaler.h"
#include "mobile/util/QVEvents.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/display/TextureCache.h"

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
            [](std::optional<std::string>) {
                mobile::QVEvents::debug("rewards: no screen to open");
            },
            nullptr});
    m_injector->build();

    m_ui = std::make_unique<platform::UIContext>(runtime.stage(), runtime.scheduler(), nullptr,
                                                 &runtime.textures(), m_injector.get());
    runtime.setBeforeRender([this] { m_ui->validate(); });
    usePictureRegistry();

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
    gorvix::GameScreenServices screen{m_injector->get<gorvix::IGameData>(),
                                      m_services->files(),
                                      m_runtime.scheduler(),
                                      m_services->random(),
                                      m_injector->get<mobile::ISoundPlayer>(),
                                      m_runtime.textures().root(),
                                      &m_injector->get<mobile::IScaler>(),
                                      nullptr};
    nav->registerViewClass(gorvix::GameScreenView::viewClass(screen));
}

void GorvixApp::usePictureRegistry() {
    // Pictures are named in one registry (file and the density they are drawn at); an id that
    // is not there is taken as a path below the assets folder.
    auto registry = std::make_shared<nlohmann::json>();
    if (auto text = m_services->files().readNow("data/pictures.json")) {
        auto parsed = nlohmann::json::parse(*text, nullptr, false);
        if (parsed.is_object())
            *registry = std::move(parsed);
        else
            platform::Log::warning("data/pictures.json is not a JSON object");
    }
    platform::TextureCache* textures = &m_runtime.textures();
    m_ui->setPictureResolver([registry, textures](const std::string& id) {
        platform::UIContext::Picture picture;
        auto it = registry->find(id);
        if (it != registry->end() && it->is_object()) {
            picture.texture = textures->get(it->value("file", std::string()));
            picture.density = it->value("density", 1.0);
        } else {
            picture.texture = textures->get(id);
        }
        return picture;
    });
}

GorvixApp::~GorvixApp() {
    m_listeners.clear();
    m_runtime.setBeforeRender(nullptr);
    if (m_application)
        m_runtime.stage().removeChild(m_application);
    m_application = nullptr;
    m_ui.reset();
    m_injector.reset();
    m_services.reset();
}
