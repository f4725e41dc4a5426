/*
 * Drives the application from its start to the background and back. inject() must supply the beans
 * before postConstruct() runs, which listens for sound requests, works out the action bar's sizes
 * and connects to the navigator once that exists. From then on the navigator's added and removed
 * views pass through onViewAdded and onViewRemoved, with m_currentMusic deciding whether the music
 * changes. Going to the background pauses sound; coming back starts a timeout, and a stage touch
 * after it ends the pause.
 */
#include "Gorvix.h"

#include "games/gorvix/data/SoundMap.h"
#include "games/gorvix/resources/GorvixGlobals.h"
#include "games/gorvix/skins/ActionBarSkin.h"
#include "games/gorvix/skins/ScreenButtonStyles.h"
#include "games/gorvix/views/IViewMusic.h"
#include "games/gorvix/views/skins/IActiveSkin.h"
#include "mobile/events/ActionEvent.h"
#include "mobile/events/StageEvent.h"
#include "mobile/gameEngines/sound/SoundEvent.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "platform/inject/Injector.h"
#include "platform/ui/Button.h"
#include "platform/ui/PopUpManager.h"
#include "platform/ui/UIContext.h"
#include "platform/ui/ViewNavigator.h"

#include <cmath>

using gorvix::GorvixGlobals;

Gorvix::Gorvix(platform::ViewClass firstView, platform::StoreRegistry& stores,
               platform::IRandom& random, platform::Scheduler& scheduler)
    : ViewNavigatorApplication(std::move(firstView)), m_stores(stores), m_random(random),
      m_scheduler(scheduler) {}

Gorvix::~Gorvix() = default;

void Gorvix::inject(platform::Injector& injector) {
    m_scaler = &injector.get<mobile::IScaler>();
    m_soundPlayer = &injector.get<mobile::ISoundPlayer>();
    m_dispatcher = &injector.dispatcher();
}

void Gorvix::postConstruct() {
    // Both listeners below copy this lambda and differ in the id they pass. onViewRemoved stops
    // "fx" but not "click", so it does not cut off the click that leaves a screen.
    auto play = [this](platform::Event& e, const char* id) {
        auto& request = static_cast<mobile::SoundEvent&>(e);
        mobile::SoundAsset sound = gorvix::SoundMap::soundFromPayload(request.sound(), m_random);
        if (!sound.empty())
            m_soundPlayer->playFX("components", id, sound, 0);
    };
    m_listeners.emplace_back(*m_dispatcher, mobile::SoundEvent::PLAY_SOUND,
                             [play](platform::Event& e) { play(e, "fx"); });
    m_listeners.emplace_back(*m_dispatcher, mobile::SoundEvent::CLICK_SOUND,
                             [play](platform::Event& e) { play(e, "click"); });
    onInitialize();
}

void Gorvix::onInitialize() {
    m_dispatcher->dispatchEvent(mobile::ActionEvent(mobile::ActionEvent::INIT_INCENTIVES));
    // Both sizes follow ratioMin(): at 1.5 the scale is 1.5 and the padding 15; at 0.75 the
    // padding comes to 7.5 and is cut to 7.
    m_backButtonScale = 1 * m_scaler->ratioMin();
    m_navigationPadding = static_cast<int>(std::floor(10 * m_scaler->ratioMin()));
    // Screens change without animated transitions, and touches arrive as single touch points:
    // both are how this runtime always works.
    setInstallationTracker();
    if (platform::Stage* s = stage())
        m_dispatcher->dispatchEvent(mobile::StageEvent(mobile::StageEvent::ORIENTATION_CHANGE, s));
    watchNavigator();
}

void Gorvix::watchNavigator() {
    // The navigator is made with the application's children, at its first validation.
    if (!navigator()) {
        m_creation = platform::ScopedListener(*this, CREATION_COMPLETE, [this](platform::Event&) {
            m_creation.reset();
            watchNavigator();
        });
        return;
    }
    m_listeners.emplace_back(*navigator(), platform::ViewNavigator::VIEW_ADDED,
                             [this](platform::Event& e) {
                                 if (auto* v = static_cast<platform::ViewNavigatorEvent&>(e).view)
                                     onViewAdded(*v);
                             });
    m_listeners.emplace_back(*navigator(), platform::ViewNavigator::VIEW_REMOVED,
                             [this](platform::Event& e) {
                                 if (auto* v = static_cast<platform::ViewNavigatorEvent&>(e).view)
                                     onViewRemoved(*v);
                             });
    // The action bar's navigation content: one back button, which pops the active view.
    navigator()->setDefaultNavigationContent([this] {
        std::vector<std::unique_ptr<platform::DisplayObject>> content;
        using gorvix::ScreenButtonStyles;
        // The factor brings the nominal height to 46 and then scales it. With a nominal height of
        // 92 and a scale of 1.5 it is 46 / 92 * 1.5 = 0.75, so the button is 69 high, which is 46
        // * 1.5.
        platform::Point nominal = ScreenButtonStyles::nominalSize(ScreenButtonStyles::BACK);
        auto back = ScreenButtonStyles::makeButton(
            ScreenButtonStyles::BACK, BACK_BUTTON_HEIGHT / nominal.y * m_backButtonScale);
        back->setName("backButton");
        back->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) {
            if (auto* nav = navigator())
                nav->popView();
        });
        content.push_back(std::move(back));
        return content;
    });
    if (auto* bar = navigator()->actionBar()) {
        if (auto* row = bar->navigationGroup()) {
            row->horizontalLayout().paddingLeft = m_navigationPadding;
            row->horizontalLayout().paddingRight = m_navigationPadding;
        }
        bar->setStyle("actionBarHeight", gorvix::ActionBarSkin::HEIGHT * m_backButtonScale);
    }
    // A view that is already active was added before the listener above was registered, so it is
    // handed over here. Otherwise it would get no music and no skin start.
    if (platform::View* first = navigator()->activeView())
        onViewAdded(*first);
}

void Gorvix::setInstallationTracker() {
    // The store's data is there whenever its database could be opened, also on the very first
    // start, when it is still empty: that start is the one whose date is kept.
    platform::LocalStore& store = m_stores.open("gorvix");
    // A stored date is kept, so a second start leaves the time of the first alone. Without a
    // database nothing is written.
    if (!m_stores.hasDatabase() || store.has("installDate"))
        return;
    std::int64_t now = m_scheduler.clock().epochMs();
    // Written without a flush of its own; the stores flush at a clean exit.
    store.set("installDate", std::to_string(now));
}

void Gorvix::onViewAdded(platform::View& view) {
    auto startSkin = [](platform::View& v) {
        if (auto* skin = dynamic_cast<gorvix::IActiveSkin*>(v.skin()))
            skin->activate();
    };
    if (view.creationCompleted()) {
        startSkin(view);
    } else {
        platform::View* v = &view;
        m_creation = platform::ScopedListener(view, CREATION_COMPLETE,
                                              [this, v, startSkin](platform::Event&) {
                                                  startSkin(*v);
                                                  m_creation.reset();
                                              });
    }

    // Music changes only when the view names a different piece. Two screens in a row that both
    // name A leave A running; going from A to B stops A now and starts B later. A view whose sound
    // is empty changes nothing, and one without IViewMusic ends the music.
    if (auto* named = dynamic_cast<gorvix::IViewMusic*>(&view)) {
        mobile::SoundAsset music = gorvix::SoundMap::getSound(named->music());
        if (!music.empty() && music != m_currentMusic) {
            m_soundPlayer->stopMusic(std::string("app"));
            m_currentMusic = music;
            // Decoding a piece of music takes longer than drawing the screen: it starts once the
            // frame that first shows the screen is out, unless another screen came first.
            m_scheduler.afterFrame(lifeToken(), [this, music] {
                // If a view names A and the next names B before the frame is out, A's callback
                // finds B in m_currentMusic and does nothing, while B's own callback starts B.
                if (m_currentMusic == music)
                    m_soundPlayer->playMusic("app", "back", music, -1);
            });
        }
    } else {
        m_soundPlayer->stopMusic(std::string("app"));
        // Cleared so that a later view naming the same piece counts as a change and starts it
        // again, and so that a start still waiting for its frame is dropped.
        m_currentMusic = {};
    }

    if (dynamic_cast<gorvix::IMainMenuView*>(&view) && stage()) {
        // Ahead of the application's own back-key handling.
        m_keyDown = platform::ScopedListener(
            *stage(), platform::KeyboardEvent::KEY_DOWN,
            [this](platform::Event& e) { onHardwareKey(e); }, 100);
        m_keyUp = platform::ScopedListener(
            *stage(), platform::KeyboardEvent::KEY_UP,
            [this](platform::Event& e) { onHardwareKey(e); }, 100);
    }
}

void Gorvix::onViewRemoved(platform::View& view) {
    // The flag set by onDeactivate lasts until the first view removal after it.
    if (GorvixGlobals::restoredFromBackground())
        GorvixGlobals::setRestoredFromBackground(false);
    if (auto* skin = dynamic_cast<gorvix::IActiveSkin*>(view.skin()))
        skin->deactivate();
    if (dynamic_cast<gorvix::IMainMenuView*>(&view)) {
        m_keyDown.reset();
        m_keyUp.reset();
    }
    m_soundPlayer->stopFX(std::string("components"), std::string("fx"));
    m_creation.reset();
}

void Gorvix::onHardwareKey(platform::Event& e) {
    auto& key = static_cast<platform::KeyboardEvent&>(e);
    if (key.keyCode != platform::Keyboard::BACK)
        return;
    // With a modal popup open the key's default action is cancelled; with none the event goes on
    // untouched. Propagation is not stopped here, so other listeners can still get the key.
    platform::UIContext* ctx = context();
    if (ctx && ctx->popUps().modalCount() > 0)
        key.preventDefault();
}

void Gorvix::onDeactivate() {
    m_soundPlayer->pauseSound();
    // The flags are set before the event goes out, so its listeners already see the new state.
    GorvixGlobals::applicationActive = false;
    GorvixGlobals::setRestoredFromBackground(true);
    m_dispatcher->dispatchEvent(
        mobile::StageEvent(mobile::StageEvent::APPLICATION_DEACTIVATE, stage()));
}

void Gorvix::onActivate() {
    // An id of 0 means no timeout is waiting, so a repeated activation does not start a second
    // one. Sound stays paused here.
    if (m_soundResumeTimeoutId == 0)
        m_soundResumeTimeoutId =
            m_scheduler.setTimeout(GorvixGlobals::ALLOW_SOUND_RESUME_AFTER_BACKGROUND,
                                   [this] { onAllowSoundResumeTimeout(); });
    GorvixGlobals::applicationActive = true;
    m_dispatcher->dispatchEvent(
        mobile::StageEvent(mobile::StageEvent::APPLICATION_ACTIVATE, stage()));
}

void Gorvix::onAllowSoundResumeTimeout() {
    if (m_soundResumeTimeoutId == 0)
        return;
    m_scheduler.cancel(m_soundResumeTimeoutId);
    m_soundResumeTimeoutId = 0;
    if (platform::Stage* s = stage())
        m_stageTouch = platform::ScopedListener(*s, platform::TouchEvent::TOUCH_BEGIN,
                                                [this](platform::Event&) { onStageTouched(); });
}

void Gorvix::onStageTouched() {
    // A touch listener left from an earlier return can fire while a new timeout runs. Such a touch
    // is ignored, and the sound waits for one after the timeout.
    if (m_soundResumeTimeoutId != 0)
        return;
    m_soundPlayer->unpauseSound();
    m_stageTouch.reset();
}
