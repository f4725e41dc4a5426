/*
 * Plays the lost-level screen as a short two-state sequence. Creation builds the parts with splash
 * and button hidden, sizes them and prepares one effect; activation plays it, and its end sets the
 * ready state, which reveals the splash and the button. Screen tap, button and back key all go
 * through leave(), which stops asking the navigator once a pop has succeeded. The part pointers
 * stay null until createChildren() has run, so sizing and layout depend on it coming first.
 */
#include "games/gorvix/views/LevelFailView.h"

#include "games/gorvix/data/SoundMap.h"
#include "games/gorvix/resources/GorvixGlobals.h"
#include "games/gorvix/views/EndScreenKit.h"
#include "games/gorvix/views/ScreenResources.h"
#include "mobile/components/spriteSheet/AnimatedSpriteSheet.h"
#include "mobile/components/spriteSheet/SpriteSheetData.h"
#include "mobile/gameEngines/sound/SoundEvent.h"
#include "mobile/util/IScaler.h"
#include "mobile/util/QVEvents.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/inject/Injector.h"
#include "platform/ui/Button.h"
#include "platform/ui/Easing.h"
#include "platform/ui/Effect.h"
#include "platform/ui/Group.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIContext.h"
#include "platform/ui/ViewNavigator.h"

#include <algorithm>

namespace gorvix {

namespace {
constexpr const char* SPLASH_ATLAS = "atlases/ui/levelfail_splash";
constexpr double DOG_IN_MS = 600;
constexpr double SETTLE_MS = 250;
// Sizes of the parts against the scale factor, and where the dog sits on the splash.
constexpr double SPLASH_SIZE = 1.25;
constexpr double DOG_SIZE = 0.75;
constexpr double DOG_OVER_SPLASH = 0.62;
} // namespace

LevelFailView::LevelFailView() {
    setName(NAME);
    setTitle(TITLE);
    setActionBarVisible(false);
    addState(STATE_BEGIN);
    addState(STATE_READY, {EndScreenKit::showing([this](bool on) {
                 // The constructor sets a state before createChildren() has made the parts, so
                 // there may be nothing to show yet.
                 if (!m_splash)
                     return;
                 m_splash->setVisible(on);
                 m_tryAgainButton->setVisible(on);
                 if (on)
                     m_splash->play();
             })});
    setCurrentState(STATE_BEGIN);
    addEventListener(BACK_KEY_PRESSED, [this](platform::Event& e) { onBackKeyPressed(e); });
    addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) { onTryAgain(); });
}

LevelFailView::~LevelFailView() {
    // The listeners go first because they capture this: an end event raised while stopping would
    // otherwise set a state on a view that is being destroyed.
    m_effectListeners.clear();
    if (m_creationEffect)
        m_creationEffect->stop();
}

void LevelFailView::inject(platform::Injector& injector) {
    m_scaler = injector.find<mobile::IScaler>();
}

// The density only picks a ceiling for ratioMin and is compared exactly. With a ratioMin of 2.4, a
// DPI of 320 gives 2.4, 240 gives 2, and any other value gives 1.
double LevelFailView::scaleFactorFor(double applicationDPI, double ratioMin) {
    if (applicationDPI == 240)
        return std::min(ratioMin, SCALE_FACTOR_DPI_240);
    if (applicationDPI == 320)
        return std::min(ratioMin, SCALE_FACTOR_DPI_320);
    return std::min(ratioMin, SCALE_FACTOR_DPI_160);
}

void LevelFailView::postConstruct() {
    // Without a scaler both factors keep their initial 1, which viewCreated() can still work with.
    if (!m_scaler)
        return;
    m_buttonScaleRatio = m_scaler->ratioMin() / ScreenResources::scaleDifference(context());
    m_scaleFactor = scaleFactorFor(m_scaler->applicationDPI(), m_scaler->ratioMin());
}

void LevelFailView::createChildren() {
    View::createChildren();
    m_contentMask = addChild(std::make_unique<platform::Group>());
    m_contentMask->setName("contentMask");

    platform::UIContext* ctx = context();
    m_splash = m_contentMask->addElement(std::make_unique<mobile::AnimatedSpriteSheet>());
    m_splash->setName("splash");
    m_splash->setRepeatCount(1);
    if (ctx && ctx->textures()) {
        try {
            // A failed load is only logged; the remaining parts are still built and the sequence
            // still runs.
            m_splash->setData(mobile::SpriteSheetData::load(*ctx->textures(), SPLASH_ATLAS));
        } catch (const std::exception& e) {
            platform::Log::warning(std::string("level failed: ") + e.what());
        }
    }
    m_splash->setVisible(false);

    // Added after the splash and so drawn over it. Both sit in m_contentMask, so moving that group
    // moves them together.
    m_dog = m_contentMask->addElement(std::make_unique<platform::Image>());
    m_dog->setName("sadDog");
    m_dog->setSource(std::string("SadDog"));

    // One tap pops once: the screen's own tap handler does not see a tap on the button.
    m_tryAgainButton = EndScreenKit::addButton(*this, "TryAgainButtonHqSkin", "tryAgainButton",
                                               [this] { onTryAgain(); });
    m_tryAgainButton->setVisible(false);
    m_tryAgainButton->setDefault(true);
}

void LevelFailView::viewCreated() {
    postConstruct(); // the wiring may come before or after creation; the figures are the same
    // With a scale factor of 2 and a scale difference of 1 the splash is scaled by 1.25 * 2 / 1 =
    // 2.5 and the dog by 0.75 * 2 = 1.5.
    m_splash->setScaleX(SPLASH_SIZE * m_scaleFactor / ScreenResources::scaleDifference(context()));
    m_splash->setScaleY(m_splash->scaleX());
    m_dog->setScale(DOG_SIZE * m_scaleFactor);
    EndScreenKit::sizeButton(*m_tryAgainButton, "TryAgainButtonHqSkin", m_buttonScaleRatio);
    buildEffect();
    invalidateDisplayList();
}

// Chains the 600 ms entrance, fade and drop side by side, with a 250 ms pause, so the ready state
// comes about 850 ms after play(). Without a context no effect exists, and viewActivated() checks
// for that.
void LevelFailView::buildEffect() {
    platform::UIContext* ctx = context();
    if (!ctx)
        return;
    platform::Scheduler& s = ctx->scheduler();
    m_creationEffect = std::make_unique<platform::Sequence>(s);
    auto* in = m_creationEffect->addChild(std::make_unique<platform::Parallel>(s));
    auto* fade = in->addChild(std::make_unique<platform::Fade>(s));
    fade->setTarget(m_dog);
    fade->alphaFrom = 0;
    fade->alphaTo = 1;
    fade->duration = DOG_IN_MS;
    // The dog's group drops in from above to its resting place.
    auto* drop = in->addChild(std::make_unique<platform::Animate>(s));
    drop->duration = DOG_IN_MS;
    drop->easer = std::make_shared<platform::Back>();
    // Getter and setter are separate closures that outlive this call, so they share the current
    // value through the pointer.
    auto offset = std::make_shared<double>(1);
    drop->addProperty({[offset] { return *offset; },
                       [this, offset](double f) {
                           *offset = f;
                           // On a view 480 high, f = 1 puts the group at -288 and f = 0 at its
                           // resting 0. The height is read at each step, so a resize during the
                           // drop is followed.
                           m_contentMask->setY(-f * height() * 0.6);
                       },
                       1.0, 0.0, std::nullopt});
    m_effectListeners.emplace_back(*in, platform::Effect::EFFECT_START, [this](platform::Event&) {
        EndScreenKit::requestSound(*this, "whoosh");
    });
    m_creationEffect->addChild(std::make_unique<platform::Pause>(s, SETTLE_MS));
    m_effectListeners.emplace_back(*m_creationEffect, platform::Effect::EFFECT_END,
                                   [this](platform::Event&) { setCurrentState(STATE_READY); });
}

void LevelFailView::updateDisplayList(double width, double height) {
    View::updateDisplayList(width, height);
    graphics().clear();
    graphics().beginFill(0x140a08);
    graphics().drawRect(0, 0, width, height);
    graphics().endFill();
    // The positions below are worked out from these sizes, so the parts must be fitted first.
    EndScreenKit::fitToContent(m_splash);
    EndScreenKit::fitToContent(m_dog);
    EndScreenKit::fitToContent(m_tryAgainButton);
    // The splash with its "Oops!" on top, the dog sitting over its lower part, the button below.
    const double dogW = m_dog->width() * m_dog->scaleX();
    const double dogH = m_dog->height() * m_dog->scaleY();
    const double splashH = m_splash->height();
    const double dogTop = splashH * DOG_OVER_SPLASH;
    const double gap = 8 * m_scaleFactor;
    const double buttonH = m_tryAgainButton->height();
    // Only the splash above the dog's top counts. A splash height of 200 gives a dogTop of 124;
    // with a dog of 150, a gap of 8 and a button of 60 the block is 342, so on a height of 480 it
    // starts at 69.
    const double block = dogTop + dogH + gap + buttonH;
    const double top = std::max(0.0, (height - block) / 2);
    m_splash->setPosition((width - m_splash->width()) / 2, top);
    m_dog->setPosition((width - dogW) / 2, top + dogTop);
    m_contentMask->setActualSize(width, height);
    // When the block is taller than the view, top is 0 and the button is held at the bottom edge,
    // even if it then overlaps the dog.
    m_tryAgainButton->setPosition((width - m_tryAgainButton->width()) / 2,
                                  std::min(height - buttonH, top + dogTop + dogH + gap));
}

void LevelFailView::viewActivated() {
    mobile::QVEvents::view("Level Fail");
    if (GorvixGlobals::restoredFromBackground())
        return;
    dispatchEvent(mobile::SoundEvent(mobile::SoundEvent::PLAY_SOUND,
                                     SoundMap::list(SoundMap::KIVO_WHINE_SOUNDS), true));
    // Only the begin state may start the entrance, so a later activation does not replay it once
    // the button is showing.
    if (m_creationEffect && !m_creationEffect->isPlaying() && currentState() == STATE_BEGIN)
        m_creationEffect->play();
}

void LevelFailView::onTryAgain() {
    leave();
}

void LevelFailView::onBackKeyPressed(platform::Event& e) {
    // Done before the check on m_leaving, so a second key press during the pop does not trigger
    // the default action either.
    e.preventDefault();
    if (m_leaving)
        return;
    // Must be set before leave(), since the pop may ask for the return object. The check above
    // keeps it from changing the result of a pop already under way.
    m_returnObject = ViewAction(ViewAction::LEVELS);
    leave();
}

void LevelFailView::leave() {
    if (m_leaving || !navigator())
        return;
    // Stores whether the pop was accepted, so a refused one can be tried again.
    m_leaving = navigator()->popView();
}

std::any LevelFailView::createReturnObject() {
    return EndScreenKit::handOver(m_returnObject);
}

} // namespace gorvix
