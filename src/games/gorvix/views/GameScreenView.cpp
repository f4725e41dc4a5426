/*
 * Builds the level screen's parts and connects them to the flow in GameScreenLogic. Button, pad
 * and back-key events go to the logic, which drives the world and calls back through the host
 * methods here to change state, reach the navigator, schedule work or update the HUD. The world's
 * timer and progress events go straight to the HUD. The HUD has one owner at a time, m_parkedHud
 * or the display list, and the "game" state moves it between them.
 */
#include "games/gorvix/views/GameScreenView.h"

#include "games/gorvix/components/controllers/GamepadConsts.h"
#include "games/gorvix/components/controllers/GamepadsGroup.h"
#include "games/gorvix/data/IGameData.h"
#include "games/gorvix/events/GameDataEvent.h"
#include "games/gorvix/model/MyWorld.h"
#include "games/gorvix/popups/Level4Hint.h"
#include "games/gorvix/views/GameScreenHud.h"
#include "games/gorvix/views/LevelReader.h"
#include "games/gorvix/views/PlayWorld.h"
#include "games/gorvix/views/QVEventsAnalytics.h"
#include "games/gorvix/views/ScreenContext.h"
#include "mobile/gameEngines/sound/ISoundPlayer.h"
#include "mobile/util/IScaler.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"
#include "platform/inject/Injector.h"
#include "platform/ui/Label.h"
#include "platform/ui/PopUpManager.h"
#include "platform/ui/UIContext.h"
#include "platform/ui/ViewNavigator.h"

#include <algorithm>

namespace gorvix {

// Construction order matters: the world draws into the arena, so the arena comes first, and the
// logic takes references to the world, the reader and the analytics, so it comes after them.
GameScreenView::GameScreenView(GameScreenServices services) : m_services(std::move(services)) {
    setTitle(TITLE);
    setName(NAME);
    // The band along the top is the screen's own title area; the shared bar would cover it
    // and bring a back button that leaves without ending the play.
    setActionBarVisible(false);
    setOverlayControls(true);
    setNavigationContent({});
    setDestructionPolicy(DestructionPolicy::Never);

    m_arena = addChild(std::make_unique<platform::Sprite>());
    m_arena->setName("theArena");
    // The HUD starts parked, owned by m_parkedHud. The raw m_hud stays valid wherever the HUD is
    // owned, so listeners can be attached now, before it is ever shown.
    m_parkedHud = std::make_unique<GameScreenHud>();
    m_hud = m_parkedHud.get();

    m_world = std::make_unique<PlayWorld>(m_services.scheduler, m_services.random,
                                          m_services.assetsRoot, m_services.soundPlayer, *m_arena);
    m_reader = std::make_unique<LevelReader>(m_services.files);
    // A caller's analytics is used without taking ownership. The fallback is kept in
    // m_ownAnalytics, which is declared before m_logic and so is destroyed after the logic that
    // refers to it.
    IGameScreenAnalytics* analytics = m_services.analytics;
    if (!analytics) {
        m_ownAnalytics = std::make_unique<QVEventsAnalytics>();
        analytics = m_ownAnalytics.get();
    }
    m_logic = std::make_unique<GameScreenLogic>(m_services.gameData, *m_world, *m_reader, *this,
                                                *analytics);

    // The display shows in "game" only: off the stage the pads forget what was held.
    addState(GameScreenLogic::STATE_INIT);
    // The first function hands the parked HUD to the display list, the second takes it back.
    // removeChild returns an owner of a base type, so the pointer is released and cast to restore
    // the concrete type. The guards make a repeated call in either direction do nothing.
    addState(GameScreenLogic::STATE_GAME,
             {std::make_shared<platform::SetValue>(
                 [this] {
                     if (m_parkedHud)
                         addChild(std::move(m_parkedHud));
                 },
                 [this] {
                     if (m_hud->parent() == this)
                         m_parkedHud = std::unique_ptr<GameScreenHud>(
                             static_cast<GameScreenHud*>(removeChild(m_hud).release()));
                 })});
    setCurrentState(GameScreenLogic::STATE_INIT);
    addEventListener(platform::UIComponent::ENTER_STATE, [this](platform::Event&) {
        if (currentState() == GameScreenLogic::STATE_GAME)
            m_logic->onEnterGame();
    });

    // The default back action is cancelled because the logic decides what the back key does during
    // a play.
    addEventListener(platform::View::BACK_KEY_PRESSED, [this](platform::Event& e) {
        e.preventDefault();
        m_logic->onBackKey();
    });

    m_hud->onPause([this] { m_logic->onPauseButton(); });
    m_hud->onReplay([this] { m_logic->onReplayButton(); });
    m_hud->onHint([this] { m_logic->onHintButton(); });
    GamepadsGroup& pads = m_hud->gamepad();
    using C = GamepadConsts;
    // The four directions and the release share one handler; the event's type tells the logic
    // which one it was.
    for (const char* type : {C::MOVE_UP, C::MOVE_RIGHT, C::MOVE_DOWN, C::MOVE_LEFT, C::MOVE_END})
        pads.addEventListener(type, [this](platform::Event& e) { m_logic->onMove(e.type()); });
    pads.setControllerIndex(m_services.gameData.controller());
    // The game data is not owned by the screen and the handler captures this, so the listener is
    // held in a member that goes with the screen.
    m_controller = platform::ScopedListener(
        m_services.gameData, GameDataEvent::CONTROLLER_CHANGE, [this](platform::Event&) {
            m_hud->gamepad().setControllerIndex(m_services.gameData.controller());
        });
    if (m_services.scaler)
        pads.postConstruct(*m_services.scaler);

    // A play without balls never announces its progress, so the bar is also brought up to date
    // with the countdown, which every new play sets: it never shows an earlier play's balls.
    m_tick = platform::ScopedListener(*m_world, IPlayWorld::TIMER_TICK, [this](platform::Event&) {
        m_hud->setTimeLeft(m_world->timeLeft());
        m_hud->setProgress(m_world->progress());
    });
    m_progress =
        platform::ScopedListener(m_world->world(), MyWorld::PROGRESS, [this](platform::Event&) {
            m_hud->setProgress(m_world->progress());
        });
}

// The listeners go first, so that no event sent while the play is being ended reaches the HUD. The
// logic is told here, in the destructor's body, because the world and reader it refers to still
// exist at this point.
GameScreenView::~GameScreenView() {
    m_tick.reset();
    m_progress.reset();
    m_logic->onRemovedForGood();
}

// Data is taken only while the logic has none, so coming back from a covering screen keeps the
// level already in play. Data of another type yields a null pointer and is not passed on. The
// return object goes to the logic each time.
void GameScreenView::viewAdded(const std::any& returnObject) {
    if (!m_logic->data())
        if (const GameScreenDataPtr* data = viewDataAs<GameScreenDataPtr>(this->data()))
            m_logic->setData(*data);
    m_logic->onAdd(returnObject);
}

// The arena is measured before the logic is told, because a play started by the activation fixes
// its cell size from the arena's size at that moment.
void GameScreenView::viewActivated() {
    layoutArena(width(), height());
    m_logic->onActivate();
}

void GameScreenView::viewDeactivated() {
    m_logic->onDeactivate();
}

// The factory keeps its own copy of the services, but the references inside still point at the
// originals, which must outlive every screen made from it.
platform::ViewClass GameScreenView::viewClass(GameScreenServices services) {
    return {NAME, [services] { return std::make_unique<GameScreenView>(services); }};
}

double GameScreenView::scale(double width, double height) const {
    return ScreenContext::designRatio(width, height);
}

void GameScreenView::updateDisplayList(double width, double height) {
    platform::View::updateDisplayList(width, height);
    double s = scale(width, height);
    // With a scaler the pads already carry their own scale, so the layout must use that; otherwise
    // they follow the design scale like the rest of the HUD.
    double padScale = m_services.scaler ? m_hud->gamepad().scaleX() : s;
    m_hud->layout(width, height, s, padScale);
    layoutArena(width, height);
    if (m_message) {
        // Centres the 60-high message: in a height of 800 it runs from 370 to 430.
        m_message->setPosition(0, height / 2 - 30);
        m_message->setSize(width, 60);
    }
}

// Gives the world the area below the HUD's top band. Before the view has been measured its size is
// 0, so the stage's size stands in when there is a stage. The height is kept from going negative
// when the band is taller than the view.
void GameScreenView::layoutArena(double width, double height) {
    if (width <= 0 || height <= 0) {
        if (platform::Stage* s = stage()) {
            width = s->stageWidth();
            height = s->stageHeight();
        }
    }
    double top = GameScreenHud::BAND_HEIGHT * scale(width, height);
    m_arena->setPosition(0, top);
    // The cell size is fixed when a play starts; later changes wait for the next play.
    m_world->setArenaSize(width, std::max(0.0, height - top));
}

// ---- host ----

void GameScreenView::enterState(const std::string& state) {
    setCurrentState(state);
}

// A missing navigator fails quietly, while an unknown name is also logged. Otherwise the result is
// the navigator's own answer.
bool GameScreenView::pushView(const std::string& viewName, std::any data) {
    platform::ViewNavigator* nav = navigator();
    if (!nav)
        return false;
    if (const platform::ViewClass* cls = nav->findViewClass(viewName))
        return nav->pushView(*cls, std::move(data));
    platform::Log::warning("no screen named " + viewName);
    return false;
}

void GameScreenView::popView() {
    if (platform::ViewNavigator* nav = navigator())
        nav->popView();
}

void GameScreenView::popToFirstView() {
    if (platform::ViewNavigator* nav = navigator())
        nav->popToFirstView();
}

// Returns null off the stage, so callers must check. The texture starts opaque black, so places
// the stage leaves unpainted come out black rather than transparent. Fractional stage sizes are
// cut to whole pixels.
std::shared_ptr<platform::Texture> GameScreenView::takePicture() {
    platform::Stage* s = stage();
    if (!s)
        return nullptr;
    auto picture =
        platform::Texture::create(int(s->stageWidth()), int(s->stageHeight()), 0xFF000000);
    picture->draw(*s);
    return picture;
}

void GameScreenView::callLater(std::function<void()> work) {
    // The screen may be off the stage (covered and kept) when its play asks for this.
    m_services.scheduler.post(lifeToken(), std::move(work));
}

// Tied to the same life token as callLater, so the work may refer to the logic without outliving
// it.
void GameScreenView::callAfter(std::uint32_t ms, std::function<void()> work) {
    m_services.scheduler.setTimeout(lifeToken(), ms, std::move(work));
}

// The hooks are installed and the level number is passed on before the popup is built. The hooks
// capture nothing and reach only static members, so they stay callable even if this screen goes
// first. Without a parent the popup opens over the screen itself.
void GameScreenView::openHint(std::uint32_t levelNumber) {
    if (!context())
        return;
    // Closing the hint releases the countdown and lowers the flag through these.
    Level4Hint::setGameHooks({[](bool hold) { MyWorld::pauseHint(hold); },
                              [](bool shown) { GameScreenLogic::ShowHint = shown; },
                              [] { return GameScreenLogic::ShowHint; }});
    Level4Hint::levelCheck(levelNumber);
    GenericPopup::open(std::make_unique<Level4Hint>(), parent() ? *parent() : *this);
}

// This and the other HUD calls below go through m_hud, so they also take effect while the HUD is
// parked and show once it is added.
void GameScreenView::showLevelNumber(std::uint32_t number) {
    m_hud->setLevelNumber(number);
}

void GameScreenView::setPadsAlpha(double alpha) {
    m_hud->setPadsAlpha(alpha);
}

void GameScreenView::setHintVisible(bool visible) {
    m_hud->setHintVisible(visible);
}

void GameScreenView::showMilestone(std::uint32_t stars) {
    m_hud->setStars(stars);
}

void GameScreenView::redrawCounter() {
    m_hud->redrawCounter();
}

void GameScreenView::resetCounter() {
    m_hud->resetCounter();
}

// The label is made on the first error and reused for later ones. Its position and size are set in
// updateDisplayList, so a layout pass must be requested here or a new label would stay unplaced.
void GameScreenView::showReadError(const std::string& message) {
    if (!m_message) {
        m_message = addChild(std::make_unique<platform::Label>());
        m_message->setStyle("fontSize", 28.0);
        m_message->setStyle("color", double(0xf6e7c1));
        m_message->setStyle("textAlign", std::string("center"));
    }
    m_message->setText(message);
    invalidateDisplayList();
}

} // namespace gorvix
