/*
 * Builds the level-won screen from a sprite atlas, fills it from the level's stats and drives it
 * through a chain of effects. The parts are created first, then given values and scale in
 * viewCreated, and placed on each layout pass; activation starts the intro, whose end events start
 * the bee, the tick sound and finally the buttons. A button stores a ViewAction in m_returnObject
 * before it navigates, because createReturnObject hands that value over. m_adPending ties the ad
 * paths together: while it is set the leaving buttons do nothing, and whoever clears it takes over
 * resuming the paused sound.
 */
#include "games/gorvix/views/LevelCompleteView.h"

#include "games/gorvix/ads/AdsHandler.h"
#include "games/gorvix/beans/IRateAppController.h"
#include "games/gorvix/components/BitmapMilestone.h"
#include "games/gorvix/data/ILevel.h"
#include "games/gorvix/data/IViewAwareLevel.h"
#include "games/gorvix/data/SoundMap.h"
#include "games/gorvix/popups/AdsFreeVersionPopup.h"
#include "games/gorvix/resources/GorvixGlobals.h"
#include "games/gorvix/stats/LevelStats.h"
#include "games/gorvix/views/EndScreenKit.h"
#include "games/gorvix/views/ScreenResources.h"
#include "games/gorvix/views/skins/LevelCompleteSkin.h"
#include "mobile/components/spriteSheet/BitmapNumericText.h"
#include "mobile/components/spriteSheet/SpriteSheet.h"
#include "mobile/components/spriteSheet/SpriteSheetData.h"
#include "mobile/events/ActionEvent.h"
#include "mobile/gameEngines/sound/ISoundPlayer.h"
#include "mobile/util/IScaler.h"
#include "mobile/util/QVEvents.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/inject/Injector.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClipLibrary.h"
#include "platform/ui/Effect.h"
#include "platform/ui/Group.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layouts.h"
#include "platform/ui/MovieClip.h"
#include "platform/ui/UIContext.h"
#include "platform/ui/ViewNavigator.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace gorvix {

// Static, so the count outlives each view and its parity decides about the ad: viewActivated
// raises it and onNextClicked reads it.
double LevelCompleteView::s_levelsCompleted_Ads = 0;

namespace {
constexpr const char* ATLAS = "atlases/ui/levelcomplete";
constexpr const char* BEE_CLIP = "GuidedBee2";
constexpr const char* HIGHSCORE_FRAME = "new_highscore0000";
// Design-canvas figures of the layout (800 x 480 units).
constexpr double BOX_X = 30, BOX_Y = 24, BOX_WIDTH = 330, BOX_HEIGHT = 130;
constexpr double STARS_SIZE = 110;
constexpr double BEE_Y = 220;
constexpr double NUMBERS_RIGHT_MARGIN = 40;
// The banner comes to rest 145 units under the top of the star box, which is 130 high, so 15 units
// below its bottom edge.
constexpr double BANNER_X = 30, BANNER_BELOW_BOX = 145;
constexpr double INTRO_MS = 450;
constexpr double BANNER_MS = 500;

/// "12400" as "12,400".
std::string grouped(std::int32_t value) {
    // Widening to 64 bits before negating keeps the lowest 32-bit value from overflowing; the sign
    // is put back at the end, so it does not disturb the grouping.
    std::string digits = std::to_string(value < 0 ? -std::int64_t(value) : std::int64_t(value));
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three. For "12400" that is at i
        // = 2, with 3 digits left; i = 0 is excluded so that "400" gets no leading comma.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}
} // namespace

// The ad gate defaults to AdsHandler and can be swapped with setFullScreenAd. The state is set
// before any child exists, which is why the state's callback tests m_buttonsBox and createChildren
// later copies the state into the box's visibility.
LevelCompleteView::LevelCompleteView()
    : m_showAd([](std::function<void()> onEnd) {
          return AdsHandler::showFullScreenAd(std::move(onEnd));
      }),
      m_clearAd([] { AdsHandler::clear(); }) {
    setName(NAME);
    setTitle(TITLE);
    setActionBarVisible(false);
    setSkinClass({"LevelCompleteSkin", [] { return std::make_unique<LevelCompleteSkin>(); }});
    addState(STATE_NORMAL);
    addState(STATE_BUTTONS, {EndScreenKit::showing([this](bool on) {
                 if (m_buttonsBox)
                     m_buttonsBox->setVisible(on);
             })});
    setCurrentState(STATE_NORMAL);
    addEventListener(BACK_KEY_PRESSED, [this](platform::Event& e) { onBackKeyPressed(e); });
}

// Listeners go before the animations are stopped, so an end event raised by stop() cannot run
// handlers on a half-destroyed view. The tick is ended by hand for the same reason: its end
// listener is about to be dropped.
LevelCompleteView::~LevelCompleteView() {
    m_appStatus.reset();
    m_rateListeners.clear();
    forgetPendingAd();
    endTickSound();
    m_effectListeners.clear();
    if (m_creationAnimation)
        m_creationAnimation->stop();
    if (m_highscoreAnim)
        m_highscoreAnim->stop();
}

void LevelCompleteView::inject(platform::Injector& injector) {
    m_scaler = injector.find<mobile::IScaler>();
    m_soundPlayer = injector.find<mobile::ISoundPlayer>();
    // A controller set earlier through setRateApp is kept. A null one is filled from the injector,
    // so setting null has an effect only after injection.
    if (!m_rateApp)
        m_rateApp = injector.find<IRateAppController>();
    m_shared = &injector.dispatcher();
}

// Either function may be empty: without `show`, Next goes straight on, and an empty `clear` is
// skipped.
void LevelCompleteView::setFullScreenAd(FullScreenAd show, std::function<void()> clear) {
    m_showAd = std::move(show);
    m_clearAd = std::move(clear);
}

// Zero stars share the one-star caption, and three or more share the last.
std::string LevelCompleteView::getTextForCompasses(std::uint32_t stars) {
    if (stars <= 1)
        return "very_smart0000";
    if (stars == 2)
        return "truly_brainy0000";
    return "wow_genius0000";
}

LevelCompleteView::BannerPlacement LevelCompleteView::highscorePlacement(double ratioMin,
                                                                         double boxY) {
    // The start lies a full rise below the resting place. With ratioMin 1 and boxY 24, d is 100,
    // so the banner starts at x 30, y 24 + 145 + 100 = 269 and rises to 169.
    double d = std::floor(HIGHSCORE_MOVE * ratioMin);
    return {BANNER_X * ratioMin, boxY + BANNER_BELOW_BOX * ratioMin + d, d};
}

// Null when the view data is of another type or holds an empty pointer, so callers must test the
// result.
const GameScreenData* LevelCompleteView::screenData() const {
    if (const GameScreenDataPtr* d = viewDataAs<GameScreenDataPtr>(data()))
        return d->get();
    return nullptr;
}

// Without a scaler the design units are used unscaled.
double LevelCompleteView::ratioMin() const {
    return m_scaler ? m_scaler->ratioMin() : 1;
}

double LevelCompleteView::ratioX() const {
    return m_scaler ? m_scaler->ratioX() : 1;
}

void LevelCompleteView::createChildren() {
    View::createChildren();
    platform::UIContext* ctx = context();
    if (ctx && ctx->textures()) {
        // A failed atlas load is logged and leaves m_sheet null; the screen still opens, with its
        // sprite parts blank.
        try {
            m_sheet = mobile::SpriteSheetData::load(*ctx->textures(), ATLAS, false);
        } catch (const std::exception& e) {
            platform::Log::warning(std::string("level complete: ") + e.what());
        }
    }
    auto sheetPart = [this](platform::DisplayObjectContainer& into, const std::string& frame) {
        auto* part = into.addChild(std::make_unique<mobile::SpriteSheet>());
        part->setData(m_sheet);
        // A frame name is given only when there is a sheet to look it up in.
        part->setFrame(m_sheet ? frame : std::string());
        return part;
    };

    m_milestonesBox = addChild(std::make_unique<platform::Group>());
    m_milestonesBox->setName("milestonesBox");
    m_milestones = m_milestonesBox->addElement(std::make_unique<BitmapMilestone>());
    m_milestones->setStyleName("levelcomplete-stars");

    m_pointsBox = addChild(std::make_unique<platform::Group>());
    m_pointsBox->setName("pointsBox");
    // A placeholder frame: viewCreated sets the real one once the stars are known.
    m_caption = sheetPart(*m_pointsBox, getTextForCompasses(0));
    m_caption->setName("caption");
    m_scoreBox = m_pointsBox->addElement(std::make_unique<platform::Group>());
    m_scoreBox->setName("scoreBox");
    // Adds a label and its number to the score box and records the label in m_labels. The order of
    // the three calls below is the row order, and updateDisplayList pairs labels and numbers by
    // that index.
    auto field = [&](const char* label, const char* name) {
        m_labels.push_back(sheetPart(*m_scoreBox, label));
        auto* number = m_scoreBox->addElement(std::make_unique<mobile::BitmapNumericText>());
        number->setName(name);
        number->setStyleName("levelcomplete-numbers");
        number->setFormatter(grouped);
        number->setValue(0);
        return number;
    };
    m_levelField = field("label_level", "levelField");
    m_timeField = field("label_time", "timeField");
    m_totalField = field("label_total", "totalField");

    // The banner belongs to the view itself and not to the points box, as its position is worked
    // out in screen coordinates. It stays hidden and out of the layout until onBeeComplete shows
    // it.
    m_highscoreText = sheetPart(*this, HIGHSCORE_FRAME);
    m_highscoreText->setName("highscoreText");
    m_highscoreText->setVisible(false);
    m_highscoreText->setIncludeInLayout(false);

    m_buttonsBox = addChild(std::make_unique<platform::Group>());
    m_buttonsBox->setName("buttonsBox");
    auto row = std::make_unique<platform::HorizontalLayout>();
    row->gap = 16;
    row->verticalAlign = platform::Align::Center;
    m_buttonsBox->setLayout(std::move(row));
    m_levelsButton = EndScreenKit::addButton(*m_buttonsBox, "LevelButtonHqSkin", "levelsButton",
                                             [this] { onLevelsClicked(); });
    m_replayButton = EndScreenKit::addButton(*m_buttonsBox, "ReplayButtonHqSkin", "replayButton",
                                             [this] { onReplayClicked(); });
    m_nextButton = EndScreenKit::addButton(*m_buttonsBox, "NextButtonHqSkin", "nextButton",
                                           [this] { onNextClicked(); });
    m_nextButton->setDefault(true);
    // Picks up the state set before the box existed, as the state callback could not reach it
    // then.
    m_buttonsBox->setVisible(currentState() == STATE_BUTTONS);

    m_adGroup = addChild(std::make_unique<platform::Group>());
    m_adGroup->setName("adGroup");
    m_adfreeButton = EndScreenKit::addButton(*m_adGroup, "AdFreeButtonSkin", "adfreeButton",
                                             [this] { onAdFreeClick(); });

    m_loading = addChild(std::make_unique<platform::Group>());
    m_loading->setName("loading");
    auto* text = m_loading->addElement(std::make_unique<platform::Label>("Loading\u2026"));
    text->setStyle("fontSize", 28.0);
    text->setStyle("fontWeight", std::string("bold"));
    text->setStyle("color", double(0xFFF3D0));
    m_loading->setVisible(false);
}

// Needs the children from createChildren, which it uses without null checks, and must fill in the
// points before the effects play, because the count-up reads them at each step.
void LevelCompleteView::viewCreated() {
    const GameScreenData* d = screenData();
    m_level = d ? d->level : nullptr;
    const double rm = ratioMin();
    m_sheetScale = 1 * rm / ScreenResources::scaleDifference(context());
    // Both conversions cut off the fraction: at ratioMin 1.33 the margin is 26 (from 26.6) and the
    // font size 53 (from 53.2).
    m_margin = std::uint32_t(20 * rm);
    m_fontSize = std::int32_t(40 * rm);

    // Without a level or stats the stars and points keep their zero defaults. The level row is
    // summed in 64 bits and capped at the largest 32-bit value, so a huge score cannot wrap to a
    // negative number.
    if (LevelStats* stats = m_level ? m_level->stats() : nullptr) {
        m_stars = stats->milestoneReached();
        // The rows must add up to the total: the level row holds everything won inside the
        // maze (the level's own points and what was collected), the time row the time bonus.
        m_levelPoints = std::int32_t(
            std::min<std::uint64_t>(std::uint64_t(stats->levelPoints()) + stats->gameScore(),
                                    std::uint64_t(std::numeric_limits<std::int32_t>::max())));
        m_timePoints = std::int32_t(stats->timePoints());
        m_totalPoints = std::int32_t(stats->totalPoints());
    }
    m_milestones->setValue(std::int32_t(m_stars));
    m_milestones->setStyle("fontSize", STARS_SIZE * rm);
    if (m_sheet)
        m_caption->setFrame(getTextForCompasses(m_stars));
    for (mobile::SpriteSheet* part : {m_caption, m_highscoreText}) {
        part->setScaleX(m_sheetScale);
        part->setScaleY(m_sheetScale);
    }
    for (mobile::SpriteSheet* label : m_labels) {
        label->setScaleX(m_sheetScale);
        label->setScaleY(m_sheetScale);
    }
    for (mobile::BitmapNumericText* f : {m_levelField, m_timeField, m_totalField})
        f->setStyle("fontSize", double(m_fontSize));
    EndScreenKit::sizeButton(*m_levelsButton, "LevelButtonHqSkin", m_sheetScale);
    EndScreenKit::sizeButton(*m_replayButton, "ReplayButtonHqSkin", m_sheetScale);
    EndScreenKit::sizeButton(*m_nextButton, "NextButtonHqSkin", m_sheetScale);
    // This button is sized from ratioMin alone, without the sheet's scale difference.
    EndScreenKit::sizeButton(*m_adfreeButton, "AdFreeButtonSkin", 0.5 * rm);
    m_loading->setScale(rm);

    m_milestonesBox->setSize(BOX_WIDTH * rm, BOX_HEIGHT * rm);
    // The left edge follows the horizontal ratio, while the top edge and the size follow ratioMin.
    m_milestonesBox->setPosition(BOX_X * ratioX(), BOX_Y * rm);

    if (platform::UIContext* ctx = context(); ctx && ctx->textures()) {
        // The library is held in a member, so it lives as long as the view that shows its clip.
        m_clips = std::make_unique<platform::ClipLibrary>(ctx->scheduler(), *ctx->textures());
        // When no clip comes back, m_bee stays null and the intro runs without it; the banner then
        // does not appear either, since onBeeComplete returns early.
        if (auto clip = m_clips->create(BEE_CLIP)) {
            clip->setName("bee");
            clip->setY(BEE_Y * rm);
            clip->setScaleX(ratioX());
            clip->setScaleY(ratioX());
            clip->setLastFrameCallback([this] { onBeeComplete(); });
            // Held still here; the end of the fade-in starts it.
            clip->stop();
            // Beneath every other element of the screen, over the skin's lava.
            m_bee = addChildAt(std::move(clip), skin() ? getChildIndex(skin()) + 1 : 0);
        }
    }
    buildEffects();
    invalidateDisplayList();
}

// Sets up two effects without starting them. The creation sequence fades the boxes in for 450 ms,
// then counts up for 1200 ms, 1650 ms in all before the buttons show. The banner effect waits for
// onBeeComplete. Without a context both stay null, so users of them test first.
void LevelCompleteView::buildEffects() {
    platform::UIContext* ctx = context();
    if (!ctx)
        return;
    platform::Scheduler& s = ctx->scheduler();
    m_creationAnimation = std::make_unique<platform::Sequence>(s);
    auto* intro = m_creationAnimation->addChild(std::make_unique<platform::Parallel>(s));
    for (platform::DisplayObject* part :
         std::initializer_list<platform::DisplayObject*>{m_milestonesBox, m_pointsBox}) {
        auto* fade = intro->addChild(std::make_unique<platform::Fade>(s));
        fade->setTarget(part);
        fade->alphaFrom = 0;
        fade->alphaTo = 1;
        fade->duration = INTRO_MS;
    }
    auto countUp = std::make_unique<platform::Animate>(s);
    countUp->duration = COUNT_UP_MS;
    countUp->easer = std::make_shared<platform::Linear>();
    // The getter and the setter share this value, and both outlive this function, so it lives on
    // the heap under shared ownership.
    auto progress = std::make_shared<double>(0);
    countUp->addProperty({[progress] { return *progress; },
                          [this, progress](double f) {
                              *progress = f;
                              showCountedValues(f);
                          },
                          0.0, 1.0, std::nullopt});
    m_countUp = m_creationAnimation->addChild(std::move(countUp));

    m_effectListeners.emplace_back(*m_creationAnimation, platform::Effect::EFFECT_START,
                                   [this](platform::Event&) {
                                       EndScreenKit::requestSound(*this, "whoosh");
                                       EndScreenKit::requestSound(*this, "victory");
                                   });
    // Listens to the fade-in and not the whole sequence, so the bee flies while the points count
    // up.
    m_effectListeners.emplace_back(*intro, platform::Effect::EFFECT_END, [this](platform::Event&) {
        if (m_bee)
            m_bee->play();
    });
    // The tick is bound to the count-up's own start and end, so it sounds for that step and not
    // during the fade-in.
    m_effectListeners.emplace_back(*m_countUp, platform::Effect::EFFECT_START,
                                   [this](platform::Event&) { beginTickSound(); });
    m_effectListeners.emplace_back(*m_countUp, platform::Effect::EFFECT_END,
                                   [this](platform::Event&) { endTickSound(); });
    // The buttons appear when the whole sequence has ended, so Next, Replay and Levels stay hidden
    // while the numbers are still running.
    m_effectListeners.emplace_back(*m_creationAnimation, platform::Effect::EFFECT_END,
                                   [this](platform::Event&) { setCurrentState(STATE_BUTTONS); });

    m_highscoreAnim = std::make_unique<platform::Parallel>(s);
    // The target is set on the group for both the move and the fade. The distance is missing here
    // because it depends on the layout; onBeeComplete fills it in before playing.
    m_highscoreAnim->setTarget(m_highscoreText);
    auto move = std::make_unique<platform::Move>(s);
    move->duration = BANNER_MS;
    move->easer = std::make_shared<platform::Back>();
    m_highscoreMove = m_highscoreAnim->addChild(std::move(move));
    auto fade = std::make_unique<platform::Fade>(s);
    fade->duration = BANNER_MS;
    fade->alphaFrom = 0;
    fade->alphaTo = 1;
    m_highscoreAnim->addChild(std::move(fade));
    m_effectListeners.emplace_back(
        *m_highscoreAnim, platform::Effect::EFFECT_START,
        [this](platform::Event&) { EndScreenKit::requestSound(*this, "whoosh"); });
}

void LevelCompleteView::showCountedValues(double fraction) {
    auto part = [fraction](std::int32_t value) {
        // Each value is rounded on its own, so the rows can be one off the total midway: 101, 51
        // and 152 at 0.5 show 51, 26 and 76. At 1 the exact values stand. The clamp keeps an
        // out-of-range fraction from showing more than was won or less than zero.
        return std::int32_t(std::lround(double(value) * std::clamp(fraction, 0.0, 1.0)));
    };
    m_levelField->setValue(part(m_levelPoints));
    m_timeField->setValue(part(m_timePoints));
    m_totalField->setValue(part(m_totalPoints));
    // The numbers stand right-aligned: a longer one moves left.
    invalidateDisplayList();
}

// Each part is fitted to its content before it is placed, since the centring and right alignment
// read the fitted sizes. It runs again for every step of the count-up, so it must not touch
// anything an effect is moving.
void LevelCompleteView::updateDisplayList(double width, double height) {
    View::updateDisplayList(width, height);
    graphics().clear();
    graphics().beginFill(0x000000);
    graphics().drawRect(0, 0, width, height);
    graphics().endFill();
    const double rm = ratioMin();

    EndScreenKit::fitToContent(m_milestonesBox);
    if (m_milestones) {
        EndScreenKit::fitToContent(m_milestones);
        m_milestones->setPosition((m_milestonesBox->width() - m_milestones->width()) / 2,
                                  (m_milestonesBox->height() - m_milestones->height()) / 2);
    }
    // The caption over three rows of a label and its number, the numbers ending at one edge.
    m_pointsBox->setPosition(m_milestonesBox->x() + m_milestonesBox->width() + m_margin,
                             m_milestonesBox->y());
    EndScreenKit::fitToContent(m_caption);
    m_caption->setPosition(0, 0);
    const double rowsTop = m_caption->height() + 4 * rm;
    // Measured inside the points box. With the box at x 380 on an 800-wide screen and ratioMin 1
    // this is 800 - 380 - 40 = 380, so the numbers end at screen x 760.
    const double numbersRight = width - m_pointsBox->x() - NUMBERS_RIGHT_MARGIN * rm;
    double rowHeight = 0;
    // The tallest label or number sets the height of all three rows, which keeps them evenly
    // spaced.
    for (int i = 0; i < m_scoreBox->numChildren(); ++i) {
        platform::DisplayObject* part = m_scoreBox->getChildAt(i);
        EndScreenKit::fitToContent(part);
        rowHeight = std::max(rowHeight, part->height());
    }
    // Must stay in the order in which createChildren made the fields, or a number would stand
    // beside the wrong label.
    const mobile::BitmapNumericText* numbers[] = {m_levelField, m_timeField, m_totalField};
    for (std::size_t i = 0; i < m_labels.size() && i < 3; ++i) {
        double y = i * rowHeight;
        m_labels[i]->setPosition(0, y + (rowHeight - m_labels[i]->height()) / 2);
        auto* number = const_cast<mobile::BitmapNumericText*>(numbers[i]);
        // Subtracting the number's width holds its right edge still while it gains digits.
        number->setPosition(numbersRight - number->width(), y + (rowHeight - number->height()) / 2);
    }
    m_scoreBox->setPosition(0, rowsTop);
    m_scoreBox->setActualSize(numbersRight, 3 * rowHeight);
    m_pointsBox->setActualSize(numbersRight, rowsTop + 3 * rowHeight);

    // Only fitted, not placed: its position belongs to onBeeComplete and the move effect, and
    // setting it here would break the rise.
    EndScreenKit::fitToContent(m_highscoreText);
    EndScreenKit::fitToContent(m_buttonsBox);
    m_buttonsBox->setPosition((width - m_buttonsBox->width()) / 2,
                              height - m_buttonsBox->height() - m_screenMargin * 2 * rm);
    EndScreenKit::fitToContent(m_adGroup);
    m_adGroup->setPosition(width - m_adGroup->width() - m_screenMargin * rm, m_screenMargin * rm);
    EndScreenKit::fitToContent(m_loading);
    // The group is scaled by ratioMin in viewCreated, so its unscaled size is multiplied by the
    // same ratio to find the centre.
    m_loading->setPosition((width - m_loading->width() * rm) / 2,
                           (height - m_loading->height() * rm) / 2);
}

void LevelCompleteView::viewActivated() {
    mobile::QVEvents::view("Level Complete");
    // The listeners survive a trip to the background, so the empty test keeps a return from
    // subscribing twice and handling one answer two times.
    if (m_shared && m_rateListeners.empty()) {
        m_rateListeners.emplace_back(
            *m_shared, mobile::ActionEvent::RATE_APP_NEVER,
            [this](platform::Event&) { onRateAnswer("Rate Never", true); });
        m_rateListeners.emplace_back(
            *m_shared, mobile::ActionEvent::RATE_APP_REMIND_ME,
            [this](platform::Event&) { onRateAnswer("Rate Remind Me", true); });
        // Unlike the other two answers, this one ends the wait without leaving the screen.
        m_rateListeners.emplace_back(*m_shared, mobile::ActionEvent::RATE_APP_NOW,
                                     [this](platform::Event&) { onRateAnswer("Rate Now", false); });
    }
    // A return from the background is not a new win: counting it would flip the ad's parity, and
    // the intro would play again.
    if (GorvixGlobals::restoredFromBackground())
        return;
    s_levelsCompleted_Ads += 1;
    if (m_creationAnimation)
        m_creationAnimation->play();
}

void LevelCompleteView::viewDeactivated() {
    m_loading->setVisible(false);
    AdsHandler::hideAdMobAd();
    // Going to the background also deactivates the view. The pending ad, the listeners and the bee
    // are kept then, because the same screen comes back.
    if (!GorvixGlobals::applicationActive)
        return;
    m_rateListeners.clear();
    // Leaving for good, however the count-up ended: the tick stops, and an ad still on its way
    // must not act on whatever screen is shown when it ends.
    endTickSound();
    // Stops the sound directly as well, since endTickSound does nothing once m_tickOn is false.
    if (m_soundPlayer)
        m_soundPlayer->stopFX(std::string(TICK_COMPONENT), std::string(TICK_ID));
    forgetPendingAd();
    m_appStatus.reset();
    dropBee();
}

// The callback is cleared and the pointer nulled along with the removal, so nothing reaches the
// clip after it has left the view. A second call does nothing.
void LevelCompleteView::dropBee() {
    if (!m_bee)
        return;
    m_bee->stop();
    m_bee->setLastFrameCallback(nullptr);
    removeChild(m_bee);
    m_bee = nullptr;
}

void LevelCompleteView::onBeeComplete() {
    if (!screenData() || !m_scaler || !m_bee)
        return;
    // Stopped at its last frame so that it does not run round and call back again.
    m_bee->stop();
    // A missing highscore value counts as no record.
    if (screenData()->highscore.value_or(false)) {
        BannerPlacement at = highscorePlacement(ratioMin(), m_milestonesBox->y());
        m_highscoreText->setVisible(true);
        m_highscoreText->setIncludeInLayout(true);
        m_highscoreText->setPosition(at.x, at.y);
        // Transparent before the fade begins, so the banner does not flash at its starting place.
        m_highscoreText->setAlpha(0);
        if (m_highscoreMove) {
            // Negative because y grows downwards and the banner has to rise.
            m_highscoreMove->yBy = -at.rise;
            m_highscoreAnim->play();
        }
    } else {
        EndScreenKit::requestSound(*this, "victory");
    }
}

void LevelCompleteView::beginTickSound() {
    if (!m_soundPlayer)
        return;
    m_tickOn = true;
    m_soundPlayer->playFX(TICK_COMPONENT, TICK_ID, SoundMap::score_tick, -1);
}

// m_tickOn makes this harmless to repeat; the count-up's end, the back key, leaving and
// destruction all call it.
void LevelCompleteView::endTickSound() {
    if (!m_tickOn)
        return;
    m_tickOn = false;
    if (m_soundPlayer)
        m_soundPlayer->stopFX(std::string(TICK_COMPONENT), std::string(TICK_ID));
}

// The first win has count 1, and 1 mod 2 is 1, so Next goes straight on; the second gives 0 and
// asks for an ad. Clicks made while an ad is pending are dropped, so one win cannot ask twice.
void LevelCompleteView::onNextClicked() {
    if (m_adPending)
        return;
    bool even = std::fmod(s_levelsCompleted_Ads, 2.0) == 0;
    if (!even || !m_showAd) {
        goToNext();
        return;
    }
    // The callback may run after this view is destroyed. It tests the token before touching any
    // member, and carries its own copy of the sound pointer because `this` cannot be used by then.
    auto life = lifeToken();
    mobile::ISoundPlayer* sound = m_soundPlayer;
    // Set before the request, since the ad may end inside the call itself; the callback would
    // otherwise take the screen for gone.
    m_adPending = true;
    bool shown = m_showAd([this, life, sound] {
        if (life.expired() || !m_adPending) {
            // The screen has gone: nobody else resumes the sound paused for the ad.
            if (sound && GorvixGlobals::applicationActive)
                sound->unpauseSound();
            return;
        }
        onAdFinished();
    });
    // No ad is coming, so the callback is not waited for.
    if (!shown) {
        m_adPending = false;
        goToNext();
        return;
    }
    // Going on here would show the loading text and pause the sound after goToNext has already
    // undone both.
    if (!m_adPending)
        return; // it has ended already
    m_loading->setVisible(true);
    if (m_soundPlayer)
        m_soundPlayer->pauseSound();
}

// Goes on at once when the app is active. Otherwise m_adPending stays set, which keeps the buttons
// blocked while a frame listener waits for the app to return.
void LevelCompleteView::onAdFinished() {
    if (GorvixGlobals::applicationActive) {
        m_adPending = false;
        goToNext();
        return;
    }
    platform::UIContext* ctx = context();
    if (!ctx)
        return;
    // The ad ended in the background: go on at the first frame the app is active again.
    m_appStatus = platform::ScopedListener(
        ctx->scheduler().ticker(), platform::Event::ENTER_FRAME, [this](platform::Event&) {
            if (!GorvixGlobals::applicationActive || m_goOnPosted)
                return;
            // Frames can pass before the posted step runs; this flag keeps them from posting it
            // again.
            m_goOnPosted = true;
            // Posted because it resets m_appStatus, the very listener whose callback is running.
            post([this] {
                m_goOnPosted = false;
                m_appStatus.reset();
                // The view may have been left in the meantime, and forgetPendingAd has then
                // cleared the flag.
                if (!m_adPending)
                    return;
                m_adPending = false;
                goToNext();
            });
        });
}

// Undoes the pause and the loading text, which is harmless when no ad was shown, then stores the
// result before navigating.
void LevelCompleteView::goToNext() {
    if (m_soundPlayer)
        m_soundPlayer->unpauseSound();
    m_loading->setVisible(false);
    mobile::QVEvents::click("Next");
    m_returnObject = ViewAction(ViewAction::NEXT_LEVEL);
    // The cast gives null for a null level or one without this interface. An empty closing name or
    // one the navigator does not know also falls back to popView.
    auto* aware = dynamic_cast<IViewAwareLevel*>(m_level);
    const platform::ViewClass* closing = nullptr;
    if (aware && !aware->completeView().empty() && navigator())
        closing = navigator()->findViewClass(aware->completeView());
    // Replacing skips popView, and with it the rate prompt.
    if (closing)
        navigator()->replaceView(*closing, std::any(LevelData{m_level}));
    else
        popView();
    if (m_clearAd)
        m_clearAd();
}

// When the rate prompt opens, the view stays and m_returnObject keeps the chosen action until
// onRateAnswer pops. The back key does not come through here.
void LevelCompleteView::popView() {
    if (m_rateApp && m_rateApp->showRateAppPopup()) {
        m_waitingForRate = true;
        return;
    }
    if (navigator())
        navigator()->popView();
}

void LevelCompleteView::onRateAnswer(const char* click, bool pop) {
    mobile::QVEvents::click(click);
    // The answers arrive on a shared dispatcher, so a prompt this view is not waiting for is
    // logged but must not close it.
    if (!m_waitingForRate)
        return;
    m_waitingForRate = false;
    if (pop && navigator())
        navigator()->popView();
}

void LevelCompleteView::onReplayClicked() {
    if (m_adPending)
        return;
    mobile::QVEvents::replayButton(m_level ? m_level->getLevelID() : std::string("unknown"));
    m_returnObject = ViewAction(ViewAction::REPLAY);
    popView();
}

void LevelCompleteView::onLevelsClicked() {
    if (m_adPending)
        return;
    mobile::QVEvents::click("Levels");
    m_returnObject = ViewAction(ViewAction::LEVELS);
    popView();
}

// Leaves at once with the Levels action, even during a pending ad or the count-up. Default
// handling is prevented so that the key does not act twice; viewDeactivated then forgets the ad.
void LevelCompleteView::onBackKeyPressed(platform::Event& e) {
    e.preventDefault();
    endTickSound();
    m_returnObject = ViewAction(ViewAction::LEVELS);
    if (navigator())
        navigator()->popView();
}

void LevelCompleteView::onAdFreeClick() {
    mobile::QVEvents::click("Ad-free-version - Settings");
    GenericPopup::open(std::make_unique<AdsFreeVersionPopup>(), *this);
}

// Does nothing unless an ad is pending. The flag drops before the clear call, so a callback fired
// from inside it takes the branch for a screen that has gone and does not navigate.
void LevelCompleteView::forgetPendingAd() {
    if (!m_adPending)
        return;
    m_adPending = false;
    if (m_clearAd)
        m_clearAd();
    if (m_soundPlayer)
        m_soundPlayer->unpauseSound();
}

// m_returnObject is empty until a button or the back key has chosen an action.
std::any LevelCompleteView::createReturnObject() {
    return EndScreenKit::handOver(m_returnObject);
}

} // namespace gorvix
