/*
 * Runs the pause screen in two phases: a curtain clip plays over the frozen picture of the game,
 * then the state switches to the one that shows the buttons. Creation builds hidden groups and
 * sizes the buttons, activation starts the curtain, and its last frame drops the picture and
 * changes the state, which plays the scale-in. The animation and the layout pass work together:
 * each step changes the scale and asks for a new layout that centres the group again. Buttons that
 * end the pause store a ViewAction before the view is popped, and the navigator's return object is
 * made from it.
 */
#include "games/gorvix/views/PauseView.h"

#include "games/gorvix/popups/AdsFreeVersionPopup.h"
#include "games/gorvix/resources/GorvixGlobals.h"
#include "games/gorvix/views/EndScreenKit.h"
#include "mobile/util/IScaler.h"
#include "mobile/util/QVEvents.h"
#include "platform/core/Log.h"
#include "platform/display/Texture.h"
#include "platform/inject/Injector.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClipLibrary.h"
#include "platform/ui/Easing.h"
#include "platform/ui/Effect.h"
#include "platform/ui/Group.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layouts.h"
#include "platform/ui/MovieClip.h"
#include "platform/ui/UIContext.h"
#include "platform/ui/ViewNavigator.h"

namespace gorvix {

namespace {
constexpr const char* BACK_CLIP = "PauseScreenBack";
constexpr double BUTTONS_IN_MS = 700;
constexpr double BUTTON_GAP = 10;
} // namespace

PauseView::PauseView() {
    setName(NAME);
    setTitle(TITLE);
    setActionBarVisible(false);
    addState(STATE_INITIAL);
    // The callback shows or hides both button groups with the state. The state is first set in
    // this constructor, before createChildren has made the groups, hence the null check;
    // createChildren then applies the current state itself.
    addState(STATE_BUTTONS, {EndScreenKit::showing([this](bool on) {
                 if (!m_buttonsContainer)
                     return;
                 m_buttonsContainer->setVisible(on);
                 m_adGroup->setVisible(on);
                 if (on && m_buttonsIn)
                     m_buttonsIn->play();
             })});
    setCurrentState(STATE_INITIAL);
    // The key's default is cancelled so that leaving by key takes the same path as the Resume
    // button and stores a RESUME action.
    addEventListener(BACK_KEY_PRESSED, [this](platform::Event& e) {
        e.preventDefault();
        onResumeClick();
    });
}

// The animation's callbacks use this view and its button group, so it is stopped before the
// members go.
PauseView::~PauseView() {
    if (m_buttonsIn)
        m_buttonsIn->stop();
}

void PauseView::inject(platform::Injector& injector) {
    m_scaler = injector.find<mobile::IScaler>();
}

const PauseData* PauseView::pauseData() const {
    return viewDataAs<PauseData>(data());
}

// Without a scaler the factor is 1, which leaves the sizes and margins unscaled.
double PauseView::ratioMin() const {
    return m_scaler ? m_scaler->ratioMin() : 1;
}

void PauseView::createChildren() {
    View::createChildren();
    m_background = addChild(std::make_unique<platform::Group>());
    m_background->setName("background");

    m_buttonsContainer = addChild(std::make_unique<platform::Group>());
    m_buttonsContainer->setName("buttonsContainer");
    auto column = std::make_unique<platform::VerticalLayout>();
    column->gap = BUTTON_GAP;
    column->horizontalAlign = platform::Align::Center;
    m_buttonsContainer->setLayout(std::move(column));
    // Each button gets its skin, its name and the handler to call as a member pointer. The order
    // of the calls below is the order in the column, Resume first.
    auto button = [this](const char* skin, const char* name, void (PauseView::*act)()) {
        return EndScreenKit::addButton(*m_buttonsContainer, skin, name,
                                       [this, act] { (this->*act)(); });
    };
    m_resumeButton = button("ResumeButtonSkin", "resumeButton", &PauseView::onResumeClick);
    m_resumeButton->setDefault(true);
    m_levelsButton = button("LevelsButtonSkin", "levelsButton", &PauseView::onLevelsClick);
    m_menuButton = button("MainMenuButtonSkin", "menuButton", &PauseView::onMenuClick);
    m_settingsButton =
        button("SettingsPauseButtonSkin", "settingsButton", &PauseView::onSettingsClick);

    // Kept out of the column so that it can sit in a corner and take no part in the scale-in.
    m_adGroup = addChild(std::make_unique<platform::Group>());
    m_adGroup->setName("adGroup");
    m_adfreeButton = EndScreenKit::addButton(*m_adGroup, "AdFreeButtonSkin", "adfreeButton",
                                             [this] { onAdFreeClick(); });
    // Brings the new groups in line with a state that was set before they existed.
    bool shown = currentState() == STATE_BUTTONS;
    m_buttonsContainer->setVisible(shown);
    m_adGroup->setVisible(shown);
}

void PauseView::viewCreated() {
    const PauseData* d = pauseData();
    // The PauseData can outlive one instance of this view, and clearPreviousViewSnapshot disposes
    // its picture, so a rebuilt screen may find it already disposed. Then m_capt stays null and
    // the curtain plays without a picture under it.
    if (d && d->bitmapData && !d->bitmapData->disposed()) {
        m_capt = m_background->addElement(std::make_unique<platform::Image>(d->bitmapData));
        m_capt->setName("capt");
        m_capt->setScaleMode(platform::Image::ScaleMode::Stretch);
    }
    const double rm = ratioMin();
    EndScreenKit::sizeButton(*m_resumeButton, "ResumeButtonSkin", rm);
    EndScreenKit::sizeButton(*m_levelsButton, "LevelsButtonSkin", rm);
    EndScreenKit::sizeButton(*m_menuButton, "MainMenuButtonSkin", rm);
    EndScreenKit::sizeButton(*m_settingsButton, "SettingsPauseButtonSkin", rm);
    // The ad-free button gets half the factor of the others: with a ratio of 2 it is sized with 1,
    // they with 2.
    EndScreenKit::sizeButton(*m_adfreeButton, "AdFreeButtonSkin", 0.5 * rm);
    // The animation needs the context's scheduler. Without a context m_buttonsIn stays null and
    // the state callback shows the buttons at full size at once.
    if (platform::UIContext* ctx = context()) {
        m_buttonsIn = std::make_unique<platform::Animate>(ctx->scheduler());
        m_buttonsIn->duration = BUTTONS_IN_MS;
        m_buttonsIn->easer = std::make_shared<platform::Elastic>();
        // Scaled about the screen's middle: the layout pass centres the group at its scale.
        m_buttonsIn->addProperty({[this] { return m_buttonsContainer->scaleX(); },
                                  [this](double s) {
                                      m_buttonsContainer->setScale(s);
                                      invalidateDisplayList();
                                  },
                                  0.2, 1.0, std::nullopt});
    }
    invalidateDisplayList();
}

void PauseView::updateDisplayList(double width, double height) {
    View::updateDisplayList(width, height);
    // Cleared first so that repeated passes don't pile up fills. The plain colour lies behind the
    // children and shows wherever neither picture nor curtain covers it.
    graphics().clear();
    graphics().beginFill(0x06121c);
    graphics().drawRect(0, 0, width, height);
    graphics().endFill();
    m_background->setActualSize(width, height);
    if (m_capt) {
        m_capt->setActualSize(width, height);
        m_capt->setPosition(0, 0);
    }
    const double rm = ratioMin();
    // The group is fitted first because the position below is worked out from its size. That size
    // is unscaled, so it is multiplied by the scale: with a width of 800, a group of 200 and a
    // scale of 0.5, x is (800 - 100) / 2 = 350, and the group spans 350 to 450 around the middle,
    // 400.
    EndScreenKit::fitToContent(m_buttonsContainer);
    // Scaled about its centre, so the buttons grow out of the middle of the screen.
    double bw = m_buttonsContainer->width(), bh = m_buttonsContainer->height();
    double s = m_buttonsContainer->scaleX();
    m_buttonsContainer->setPosition((width - bw * s) / 2, (height - bh * s) / 2);
    EndScreenKit::fitToContent(m_adGroup);
    // The margin grows with the ratio: at 2 the group ends 10 units from the right and bottom
    // edges.
    m_adGroup->setPosition(width - m_adGroup->width() - screenMargin * rm,
                           height - m_adGroup->height() - screenMargin * rm);
}

void PauseView::viewActivated() {
    mobile::QVEvents::view("Pause");
    // Undoes the alpha of 0 set by viewDeactivated.
    m_adfreeButton->setAlpha(1);
    // After a return from the background no new curtain starts; the clip and the state stay as
    // they are.
    if (GorvixGlobals::restoredFromBackground())
        return;
    platform::UIContext* ctx = context();
    if (!ctx || !ctx->textures())
        return;
    if (!m_clips)
        m_clips = std::make_unique<platform::ClipLibrary>(ctx->scheduler(), *ctx->textures());
    // The view can be activated again, for example after the settings screen, so the last curtain
    // is taken off before a new one is added. m_back doesn't own the clip and must not keep
    // pointing at it.
    if (m_back) {
        m_background->removeChild(m_back);
        m_back = nullptr;
    }
    auto clip = m_clips->create(BACK_CLIP);
    if (!clip) {
        // No curtain to wait for: the buttons come at once.
        onAnimComplete();
        return;
    }
    clip->setName("back");
    clip->setScaleX(m_scaler ? m_scaler->ratioX() : 1);
    clip->setScaleY(m_scaler ? m_scaler->ratioY() : 1);
    // Set before playback starts, so the last frame can't pass unnoticed.
    clip->setLastFrameCallback([this] { onAnimComplete(); });
    m_back = m_background->addChild(std::move(clip));
    m_back->gotoAndPlay(1);
}

// Reached from the curtain's last frame, or directly when there is no clip, in which case m_back
// is null. The stopped clip stays on as the backdrop; the picture under it is no longer needed.
// The state change then shows the buttons and starts their entrance.
void PauseView::onAnimComplete() {
    if (m_back) {
        m_back->stop();
        m_back->setLastFrameCallback(nullptr);
    }
    clearPreviousViewSnapshot();
    setCurrentState(STATE_BUTTONS);
    invalidateDisplayList();
}

// Called at the curtain's end and on deactivation, whichever comes first. The image is taken off
// before its texture is disposed, so nothing on screen still draws from it, and the null m_capt
// makes updateDisplayList skip it.
void PauseView::clearPreviousViewSnapshot() {
    if (m_capt) {
        m_background->removeChild(m_capt);
        m_capt = nullptr;
    }
    // The picture is shared with the data the screen is built again from after the settings
    // screen: freed here, it is not shown again.
    if (const PauseData* d = pauseData(); d && d->bitmapData && !d->bitmapData->disposed())
        d->bitmapData->dispose();
}

void PauseView::viewDeactivated() {
    m_adfreeButton->setAlpha(0);
    clearPreviousViewSnapshot();
}

// The action is stored before the pop so that createReturnObject has it to hand over.
void PauseView::leave(ViewAction action) {
    m_returnObject = std::move(action);
    if (navigator())
        navigator()->popView();
}

void PauseView::onResumeClick() {
    mobile::QVEvents::click("Pause - Resume");
    const PauseData* d = pauseData();
    // Passes on the flag the game screen sent in its PauseData, or false when there is no data.
    leave(ViewAction(ViewAction::RESUME, d ? d->restoredFromBackground : false));
}

void PauseView::onLevelsClick() {
    mobile::QVEvents::click("Pause - Levels");
    leave(ViewAction(ViewAction::LEVELS));
}

void PauseView::onMenuClick() {
    mobile::QVEvents::click("Pause - Menu");
    leave(ViewAction(ViewAction::MAIN_MENU));
}

void PauseView::onSettingsClick() {
    mobile::QVEvents::click("Pause - Settings");
    // A missing navigator and an unknown view name both end as a null class, so past the check
    // below nav is not null either. The settings are pushed on top rather than reached through
    // leave(), so no ViewAction is stored and the pause goes on.
    platform::ViewNavigator* nav = navigator();
    const platform::ViewClass* settings = nav ? nav->findViewClass(SETTINGS_VIEW) : nullptr;
    if (!settings) {
        platform::Log::info("pause: no settings screen to open");
        return;
    }
    nav->pushView(*settings);
}

void PauseView::onAdFreeClick() {
    mobile::QVEvents::click("Ad-free-version - Settings");
    GenericPopup::open(std::make_unique<AdsFreeVersionPopup>(), *this);
}

// m_returnObject is empty unless leave() has run.
std::any PauseView::createReturnObject() {
    return EndScreenKit::handOver(m_returnObject);
}

} // namespace gorvix
