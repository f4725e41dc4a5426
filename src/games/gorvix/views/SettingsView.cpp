/*
 * Builds the settings buttons over a decorative clip and ties each button to a handler. The fx and
 * music buttons carry their state in their style names, which viewActivated() sets from the game
 * data and the tap handlers flip and write back. Construction only picks the skin and title; the
 * children come later in createChildren(), and the member pointers to them stay owned by the
 * display tree. The remaining buttons open another screen or a popup.
 */
#include "games/gorvix/views/SettingsView.h"

#include "games/gorvix/data/IGameData.h"
#include "games/gorvix/popups/AdsFreeVersionPopup.h"
#include "games/gorvix/resources/GorvixGlobals.h"
#include "games/gorvix/skins/ScreenButtonStyles.h"
#include "games/gorvix/views/ControlsOptionsView.h"
#include "games/gorvix/views/CreditsView.h"
#include "games/gorvix/views/ScreenContext.h"
#include "games/gorvix/views/skins/GenericLavaSkin.h"
#include "mobile/util/IScaler.h"
#include "mobile/util/QVEvents.h"
#include "platform/display/MouseEvent.h"
#include "platform/inject/Injector.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClipLibrary.h"
#include "platform/ui/Group.h"
#include "platform/ui/MovieClip.h"
#include "platform/ui/UIContext.h"
#include "platform/ui/ViewNavigator.h"

namespace gorvix {

using namespace platform;

SettingsView::SettingsView() {
    setSkinClass(GenericLavaSkin::skinClass());
    setTitle(TITLE);
    setOverlayControls(true);
}

SettingsView::~SettingsView() = default;

// The game data is fetched as a reference, the scaler as a pointer that may be null. Until this
// runs both members are null, which is why their users test them first.
void SettingsView::inject(Injector& injector) {
    m_gameData = &injector.get<IGameData>();
    m_scaler = injector.find<mobile::IScaler>();
}

double SettingsView::ratio() const {
    return m_scaler ? m_scaler->ratioMin() : 1;
}

// Splits at the last dash and keeps it in the head: "button-fx-on" becomes "button-fx-" and "on",
// giving "button-fx-off". Without a dash the whole name is the tail, so "on" gives "off" and any
// other name gives just "on".
std::string SettingsView::toggledStyle(const std::string& styleName) {
    auto dash = styleName.rfind('-');
    std::string head = dash == std::string::npos ? std::string() : styleName.substr(0, dash + 1);
    std::string tail = dash == std::string::npos ? styleName : styleName.substr(dash + 1);
    return head + (tail == "on" ? "off" : "on");
}

// Compares only the text after the last dash, so "button-fx-on" is on, and so is a plain "on".
bool SettingsView::isOn(const std::string& styleName) {
    auto dash = styleName.rfind('-');
    return styleName.substr(dash == std::string::npos ? 0 : dash + 1) == "on";
}

void SettingsView::createChildren() {
    View::createChildren();
    UIContext* ctx = context();
    // The screen is made before it is wired; the ratio is the stage's against the design.
    double r = ScreenContext::designRatio(ctx);
    // Without a context, its textures or the clip itself, the screen is built without the bee and
    // m_bee stays null.
    if (ctx && ctx->textures()) {
        ClipLibrary clips(ctx->scheduler(), *ctx->textures());
        if (auto clip = clips.create(BEE_CLIP)) {
            auto wrapper = std::make_unique<ClipWrapper>(std::move(clip));
            wrapper->setName("GuidedBee");
            wrapper->setMouseEnabled(false);
            wrapper->setMouseChildren(false);
            wrapper->top = BEE_Y * r;
            wrapper->left = 0;
            wrapper->setScale(r);
            // The raw pointer is taken while the wrapper is still at hand; the wrapper owns the
            // clip and is moved into the view below.
            m_bee = wrapper->clip();
            // Stopping at the last frame makes the clip play once and hold there instead of
            // looping.
            m_bee->setLastFrameCallback([bee = m_bee] { bee->stop(); });
            m_bee->play();
            // Index 0 places the bee behind the button column, which is added later.
            addElementAt(std::move(wrapper), 0);
        }
    }

    auto column = std::make_unique<VGroup>();
    column->setName("buttons");
    column->verticalLayout().gap = BUTTON_GAP * r;
    column->verticalLayout().horizontalAlign = Align::Center;
    column->horizontalCenter = 0;
    column->verticalCenter = 0;
    // Builds one line of two buttons and writes their pointers into the members passed by
    // reference. The line is moved into the column, which then owns it and its buttons. At a ratio
    // of 1.5 the gap is 12 * 1.5 = 18.
    auto row = [&](const char* first, Button*& a, const char* second, Button*& b) {
        auto line = std::make_unique<HGroup>();
        line->horizontalLayout().gap = BUTTON_GAP * r;
        a = line->addElement(ScreenButtonStyles::makeButton(first, r));
        b = line->addElement(ScreenButtonStyles::makeButton(second, r));
        column->addElement(std::move(line));
    };
    // Both toggles start with their "on" styles; viewActivated() replaces them with the stored
    // state.
    row(ScreenButtonStyles::FX_ON, m_fxButton, ScreenButtonStyles::MUSIC_ON, m_musicButton);
    row(ScreenButtonStyles::CREDITS, m_creditsButton, ScreenButtonStyles::CONTROLS,
        m_controlsButton);
    auto ads = std::make_unique<HGroup>();
    ads->setName("adGroup");
    m_adfreeButton =
        ads->addElement(ScreenButtonStyles::makeButton(ScreenButtonStyles::AD_FREE, r));
    // The ad-free button sits in a group of its own, and the pointer to that group is kept so that
    // adGroup() can hand it out.
    m_adGroup = column->addElement(std::move(ads));
    column->layoutAs<VerticalLayout>()->paddingTop = screenMargin * r;
    addElement(std::move(column));

    m_fxButton->setName("fxButton");
    m_musicButton->setName("musicButton");
    m_creditsButton->setName("creditsButton");
    m_controlsButton->setName("controlsButton");
    m_adfreeButton->setName("adfreeButton");
    auto onClick = [](Button* b, auto handler) {
        b->addEventListener(MouseEvent::CLICK, [handler](Event&) { handler(); });
    };
    onClick(m_fxButton, [this] { onFxClick(); });
    onClick(m_musicButton, [this] { onMusicClick(); });
    onClick(m_creditsButton, [this] { onCreditsClick(); });
    onClick(m_controlsButton, [this] { onControlsClick(); });
    onClick(m_adfreeButton, [this] { onAdFreeClick(); });
}

// The view is reported on each activation, before the early return. After a return from the
// background, or without game data, the toggles keep the styles they already have.
void SettingsView::viewActivated() {
    mobile::QVEvents::view(VIEW_NAME);
    if (GorvixGlobals::restoredFromBackground() || !m_gameData)
        return;
    m_fxButton->setStyleName(m_gameData->fx() ? ScreenButtonStyles::FX_ON
                                              : ScreenButtonStyles::FX_OFF);
    m_musicButton->setStyleName(m_gameData->music() ? ScreenButtonStyles::MUSIC_ON
                                                    : ScreenButtonStyles::MUSIC_OFF);
}

void SettingsView::onFxClick() {
    std::string style = toggledStyle(m_fxButton->styleName());
    m_fxButton->setStyleName(style);
    // The stored value is read from the style just set, so the button and the setting agree.
    // Without game data the button still flips, but nothing is stored.
    if (m_gameData)
        m_gameData->setFx(isOn(style));
}

void SettingsView::onMusicClick() {
    std::string style = toggledStyle(m_musicButton->styleName());
    m_musicButton->setStyleName(style);
    if (m_gameData)
        m_gameData->setMusic(isOn(style));
}

void SettingsView::onCreditsClick() {
    if (navigator())
        ScreenContext::push(*this, CreditsView::NAME);
}

void SettingsView::onControlsClick() {
    // push() would also return false without a navigator, but find() would log a warning about an
    // unregistered screen; testing first avoids that.
    if (navigator())
        ScreenContext::push(*this, ControlsOptionsView::NAME);
}

void SettingsView::onAdFreeClick() {
    mobile::QVEvents::click(AD_FREE_CLICK);
    GenericPopup::open(std::make_unique<AdsFreeVersionPopup>(), *this);
}

} // namespace gorvix
