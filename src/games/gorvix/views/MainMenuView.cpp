/*
 * Brings in the main menu's buttons and carries out what each one does. Construction and
 * activation both feed count(), which lets the entrance run once; it creates the buttons, slides
 * them into place and, when the effect ends, enters the final state and adds the bee clip. Button
 * behaviour is looked up by enum value, so the tables here must keep the enum's order. The book
 * has its own path: an opener is created on the first tap and may report back later, which leads
 * to another attempt.
 */
#include "games/gorvix/views/MainMenuView.h"

#include "games/gorvix/ads/AdAlignments.h"
#include "games/gorvix/ads/AdsHandler.h"
#include "games/gorvix/data/IGameData.h"
#include "games/gorvix/popups/MoreGamesPopup.h"
#include "games/gorvix/popups/UpsalePopupSelector.h"
#include "games/gorvix/resources/GorvixGlobals.h"
#include "games/gorvix/views/ChapterSelectView.h"
#include "games/gorvix/views/HowToPlayView.h"
#include "games/gorvix/views/ScreenContext.h"
#include "games/gorvix/views/ScreenResources.h"
#include "games/gorvix/views/SettingsView.h"
#include "games/gorvix/views/TrailerView.h"
#include "games/gorvix/views/ViewData.h"
#include "games/gorvix/views/skins/MainMenuSkin.h"
#include "mobile/components/buttons/SpriteSheetButtonSkin.h"
#include "mobile/components/spriteSheet/SpriteSheetButton.h"
#include "mobile/events/ActionEvent.h"
#include "mobile/util/QVEvents.h"
#include "openfile/OpenFileLibrary.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/display/MouseEvent.h"
#include "platform/inject/Injector.h"
#include "platform/native/StatusEvent.h"
#include "platform/ui/ClipLibrary.h"
#include "platform/ui/Easing.h"
#include "platform/ui/Effect.h"
#include "platform/ui/Label.h"
#include "platform/ui/MovieClip.h"
#include "platform/ui/UIContext.h"
#include "platform/ui/ViewNavigator.h"

#include <cmath>

namespace gorvix {

// Shared by all menus in the process: until one has been activated, a restore from the background
// does not skip the counting.
bool MainMenuView::s_neverInited = true;

namespace {

// Knows a single name; any other yields null, which openBook() treats as having no opener.
MainMenuView::OpenerLookup defaultLookup() {
    return [](const std::string& name) -> std::unique_ptr<openfile::OpenFileLibrary> {
        if (name == MainMenuView::OPENER_CLASS)
            return std::make_unique<openfile::OpenFileLibrary>();
        return nullptr;
    };
}

struct ButtonInfo {
    const char* name;
    // A null style means the button takes the one returned by fullVersionStyle().
    const char* style;
    // The name reported to QVEvents when the button is clicked.
    const char* click;
};

// In the order of MainMenuView::Button.
constexpr ButtonInfo BUTTONS[] = {
    {"playButton", "menuPlayButton", "Play"},
    {"howToButton", "menuHelpButton", "Help"},
    {"settingsButton", "menuSettingsButton", "Settings"},
    {"moreGamesButton", "menuMoreGamesButton", "More Games"},
    {"buyFullButton", nullptr, "Buy Full Version"},
    {"rewardButton", "menuRewardButton", "Reward"},
    {"bookButton", "menuBookButton", "Book"},
    {"StoryButton", "menuStoryButton", "Story"},
};

// Where each button comes to rest: two columns under the logo, from a corner scaled with the
// screen, one button step apart (the buttons keep their size on every screen).
constexpr double BUTTONS_LEFT = 14, BUTTONS_TOP = 142, STEP_X = 146, STEP_Y = 74;
// Column and row numbers, not pixels. Entry 5 is column 1, row 2, so at design size it rests at 14
// + 146 = 160 and 142 + 2 * 74 = 290.
constexpr double BUTTON_X[] = {0, 1, 0, 1, 0, 1, 0, 1};
constexpr double BUTTON_Y[] = {0, 0, 1, 1, 2, 2, 3, 3};

} // namespace

MainMenuView::OpenerLookup MainMenuView::s_openerLookup = defaultLookup();

void MainMenuView::setOpenerLookup(OpenerLookup lookup) {
    s_openerLookup = std::move(lookup);
}

void MainMenuView::resetOpenerLookup() {
    s_openerLookup = defaultLookup();
}

// Indexes the table unchecked, so the value must be below BUTTON_COUNT.
const char* MainMenuView::buttonName(Button b) {
    return BUTTONS[b].name;
}

MainMenuView::MainMenuView() : m_ellasticEffect(std::make_shared<platform::Elastic>()) {
    setTitle(TITLE);
    setActionBarVisible(false);
    setSkinClass({"MainMenuSkin", [] { return std::make_unique<MainMenuSkin>(); }});
    addState(STATE_INITIAL);
    addState(STATE_BUTTONS_FREE);
    addState(STATE_FINAL_FREE);
    setCurrentState(STATE_INITIAL);
    // A menu taken off the display hears no more of the opener: a later status must not open
    // the book from a menu that is gone.
    addEventListener(REMOVE, [this](platform::Event&) {
        // The listener is attached to the opener, so it is released before the opener is
        // destroyed.
        m_libStatus.reset();
        m_lib.reset();
    });
}

MainMenuView::~MainMenuView() {
    // Dropped before stop(), so that stopping cannot run enterFinalFree() on a menu being
    // destroyed.
    m_buttonsEnd.reset();
    if (m_buttonsEffect)
        m_buttonsEffect->stop();
}

void MainMenuView::inject(platform::Injector& injector) {
    m_gameData = injector.find<IGameData>();
}

void MainMenuView::postConstruct() {
    count();
}

MainMenuSkin* MainMenuView::menuSkin() const {
    return dynamic_cast<MainMenuSkin*>(skin());
}

// Being disabled masks the stored state without losing it; enabling the menu brings "normal" or
// "loading" back.
std::string MainMenuView::getCurrentSkinState() const {
    return enabled() ? m_skinState : "disabled";
}

void MainMenuView::setSkinState(std::string state) {
    m_skinState = std::move(state);
    invalidateSkinState();
}

void MainMenuView::viewActivated() {
    AdsHandler::showAdMobAd(AdAlignments::AD_ALIGN_RIGHT, AdAlignments::AD_ALIGN_TOP, true);
    // The first activation has to count even when it follows a restore, or the entrance would lack
    // one of its two calls.
    if (GorvixGlobals::restoredFromBackground() && !s_neverInited)
        return;
    s_neverInited = false;
    count();
}

void MainMenuView::viewDeactivated() {
    AdsHandler::hideAdMobAd();
}

// A gate that opens on the call bringing the counter to 2, whether postConstruct() or activation
// comes last. The -1 then locks it, so later activations do not create the buttons again.
void MainMenuView::count() {
    if (m_postConstruct == -1)
        return;
    if (++m_postConstruct == 2) {
        m_postConstruct = -1;
        setCurrentState(STATE_BUTTONS_FREE);
        enterButtonsFree();
    }
}

void MainMenuView::makeButtons() {
    const MainMenuSkin* s = menuSkin();
    const double sd = ScreenResources::scaleDifference(context());
    // Each button is inserted at index 0, so running backwards leaves the children in enum order.
    for (int i = BUTTON_COUNT - 1; i >= 0; --i) {
        const auto b = Button(i);
        // At the start of the content, beneath whatever the content holds after them.
        auto* button = addElementAt(std::make_unique<mobile::SpriteSheetButton>(), 0);
        button->setName(BUTTONS[b].name);
        button->setStyleName(BUTTONS[b].style ? BUTTONS[b].style : fullVersionStyle());
        button->setSkinClass({"SpriteSheetButtonSkin",
                              [] { return std::make_unique<mobile::SpriteSheetButtonSkin>(); }});
        if (s)
            button->setData(s->sheetData());
        // Divides out the scale difference: a difference of 2 halves the scale.
        button->setScale(BUTTON_SCALE / sd);
        // Enter and Space start a game when the pointer is over no button.
        button->setDefault(b == PLAY);
        button->addEventListener(platform::MouseEvent::CLICK,
                                 [this, b](platform::Event&) { onButton(b); });
        m_buttons[b] = button;
    }
}

void MainMenuView::enterButtonsFree() {
    mobile::QVEvents::view(VIEW_NAME);
    makeButtons();
    showStoreNotice();
    platform::UIContext* ctx = context();
    if (!ctx) {
        // Without a context there is no scheduler to animate with, so the final state follows at
        // once.
        enterFinalFree();
        return;
    }
    platform::Scheduler& scheduler = ctx->scheduler();
    // A size not yet known counts as ratio 1, so the positions do not collapse to 0.
    const double rx = width() > 0 ? width() / ScreenContext::DESIGN_WIDTH : 1;
    const double ry = height() > 0 ? height() / ScreenContext::DESIGN_HEIGHT : 1;
    m_buttonsEffect = std::make_unique<platform::Parallel>(scheduler);
    for (int i = 0; i < BUTTON_COUNT; ++i) {
        if (i == BOOK)
            continue;
        auto* button = m_buttons[i];
        const double x = std::round(BUTTONS_LEFT * rx + BUTTON_X[i] * STEP_X);
        const double y = std::round(BUTTONS_TOP * ry + BUTTON_Y[i] * STEP_Y);
        // Starts off the left side already at its final height, since the move changes only x.
        button->setPosition(-400 * rx, y);
        auto* seq = m_buttonsEffect->addChild(std::make_unique<platform::Sequence>(scheduler));
        seq->setTarget(button);
        auto move = std::make_unique<platform::Move>(scheduler);
        move->xTo = x;
        move->duration = 900;
        // The starts are staggered by 90 ms: entry 7 waits 630 ms and arrives at 1530 ms.
        move->startDelay = 90.0 * i;
        move->easer = m_ellasticEffect;
        seq->addChild(std::move(move));
    }
    // The book rises from below the screen, last.
    auto* book = m_buttons[BOOK];
    book->setPosition(std::round(BUTTONS_LEFT * rx + BUTTON_X[BOOK] * STEP_X), 520 * ry);
    auto bookSeq = std::make_unique<platform::Sequence>(scheduler);
    bookSeq->setTarget(book);
    auto rise = std::make_unique<platform::Move>(scheduler);
    // At design height the book climbs from 520 to 142 + 3 * 74 = 364. It starts at 700 ms and
    // takes 1000 ms, so at 1700 ms it is the last to arrive and decides when the whole effect
    // ends.
    rise->yTo = std::round(BUTTONS_TOP * ry + BUTTON_Y[BOOK] * STEP_Y);
    rise->duration = 1000;
    rise->startDelay = 700;
    rise->easer = m_ellasticEffect;
    bookSeq->addChild(std::move(rise));
    m_bookButtonSeq = m_buttonsEffect->addChild(std::move(bookSeq));
    m_buttonsEnd = platform::ScopedListener(*m_buttonsEffect, platform::Effect::EFFECT_END,
                                            [this](platform::Event&) { enterFinalFree(); });
    m_buttonsEffect->play();
}

void MainMenuView::showStoreNotice() {
    std::string notice = m_gameData ? m_gameData->storeNotice() : std::string();
    // An empty notice adds nothing, and an existing label is not added twice.
    if (notice.empty() || m_storeNotice)
        return;
    // Along the bottom edge, above everything, and never in the way of a click.
    const double ry = height() > 0 ? height() / 480 : 1;
    auto label = std::make_unique<platform::Label>(std::move(notice));
    label->setStyle("fontSize", std::round(16 * ry));
    label->setStyle("color", double(0xfff2c0));
    label->setStyle("textAlign", std::string("center"));
    label->setMouseEnabled(false);
    // On a height of 720 the ratio is 1.5, so the label starts at 678 and is 36 high, ending 6
    // above the bottom edge.
    label->setPosition(0, height() - 28 * ry);
    label->setSize(width(), 24 * ry);
    m_storeNotice = addElement(std::move(label));
    m_storeNotice->setName("storeNotice");
}

void MainMenuView::enterFinalFree() {
    setCurrentState(STATE_FINAL_FREE);
    platform::UIContext* ctx = context();
    // The state is set even when the bee cannot be shown, and an existing bee is not created
    // again.
    if (m_bee || !ctx || !ctx->textures())
        return;
    m_clips = std::make_unique<platform::ClipLibrary>(ctx->scheduler(), *ctx->textures());
    if (auto clip = m_clips->create("TheBee")) {
        const double rx = width() > 0 ? width() / ScreenContext::DESIGN_WIDTH : 1;
        const double ry = height() > 0 ? height() / ScreenContext::DESIGN_HEIGHT : 1;
        clip->setScaleX(rx);
        clip->setScaleY(ry);
        auto wrapper = std::make_unique<platform::ClipWrapper>(std::move(clip));
        // Neither the wrapper nor its contents take the mouse, so the clip does not catch clicks.
        wrapper->setMouseEnabled(false);
        wrapper->setMouseChildren(false);
        // Beneath the buttons.
        m_bee = addElementAt(std::move(wrapper), 0);
        m_bee->setName("TheBee");
    }
}

void MainMenuView::onButton(Button b) {
    // Reported before the action, so a click counts even if nothing opens.
    mobile::QVEvents::click(BUTTONS[b].click);
    switch (b) {
    case PLAY:
        ScreenContext::push(*this, ChapterSelectView::NAME);
        break;
    case HOW_TO:
        ScreenContext::push(*this, HowToPlayView::NAME);
        break;
    case SETTINGS:
        ScreenContext::push(*this, SettingsView::NAME);
        break;
    case REWARD:
        dispatchEvent(mobile::ActionEvent(mobile::ActionEvent::GET_REWARD, true));
        break;
    case BOOK:
        openBook();
        break;
    case MORE_GAMES:
        GenericPopup::open(std::make_unique<MoreGamesPopup>(), *this);
        break;
    case BUY_FULL:
        // The selector may return no way to create a popup, in which case the click opens nothing.
        if (auto popup = UpsalePopupSelector::getPopup(); popup.create)
            GenericPopup::open(popup.create(), *this);
        break;
    case STORY:
        // The trailer receives the chapter select's class in its data, so it is pushed only if
        // that class is found.
        if (const platform::ViewClass* next = ScreenContext::find(*this, ChapterSelectView::NAME))
            ScreenContext::push(*this, TrailerView::NAME, TrailerData{*next, {}, {}, {}});
        break;
    case BUTTON_COUNT:
        break;
    }
}

void MainMenuView::openBook() {
    if (!m_lib) {
        // Created on demand and kept for later taps. If the lookup gives null, the tap does
        // nothing and the next one asks again.
        m_lib = s_openerLookup ? s_openerLookup(OPENER_CLASS) : nullptr;
        if (!m_lib)
            return;
        // Attached before the first openFile() call so that a status raised during it is heard.
        m_libStatus = platform::ScopedListener(*m_lib, platform::StatusEvent::STATUS,
                                               [this](platform::Event& e) { onOpenerStatus(e); });
    }
    callOpenFile();
}

void MainMenuView::callOpenFile() {
    // The deferred call from onOpenerStatus() may arrive after REMOVE has dropped the opener.
    if (!m_lib)
        return;
    const bool opened =
        m_lib->openFile("openFile", "android.intent.action.VIEW", "android.intent.category.DEFAULT",
                        BOOK_FILE, "application/pdf", "");
    // A false result shows the loading look until a READY status puts it back to normal.
    setSkinState(opened ? "normal" : "loading");
}

void MainMenuView::onOpenerStatus(platform::Event& e) {
    auto& status = static_cast<platform::StatusEvent&>(e);
    if (status.code() != "READY")
        return;
    if (status.level() == "OK") {
        setSkinState("normal");
        // The retry waits for a later turn, so openFile() is not called again from inside the
        // opener's own event.
        if (context())
            callLater([this] { callOpenFile(); });
    } else {
        // Any other level on READY ends the attempt; the skin returns to normal and the player can
        // tap again.
        mobile::QVEvents::debug("book error");
        setSkinState("normal");
    }
}

} // namespace gorvix
