/*
 * Builds the play screen's overlay once in the constructor and then only moves, resizes and
 * refills it. The constructor adds the parts as children and gives them start values, all before
 * any screen size is known, so layout has to run before the overlay is placed properly. layout
 * also stores the free space for the level number, which setLevelNumber reuses to centre a new
 * number without another layout. Clicks go out through the handler members, and the remaining
 * setters pass values straight to their parts.
 */
#include "games/gorvix/views/GameScreenHud.h"

#include "games/gorvix/components/BitmapCounter.h"
#include "games/gorvix/components/BitmapMilestone.h"
#include "games/gorvix/components/ProgressBar.h"
#include "games/gorvix/components/buttons/ButtonSkins.h"
#include "games/gorvix/components/controllers/GamepadsGroup.h"
#include "mobile/components/spriteSheet/BitmapText.h"
#include "mobile/lib/Picture.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/ui/Button.h"

#include <algorithm>

namespace gorvix {

namespace {
// Unscaled sizes: layout multiplies the band's sizes by scale and the pads' by padScale. MARGIN is
// used with both.
constexpr double MARGIN = 8;
constexpr double BUTTON_HEIGHT = 52;
constexpr double TEXT_SIZE = 40;
constexpr double STARS_SIZE = 34;
constexpr double BAR_WIDTH = 200;
constexpr double BAR_HEIGHT = 26;
constexpr double CROSS_PAD = 200;
constexpr double SPLIT_LONG = 240;
constexpr double SPLIT_SHORT = 120;

void showOn(platform::DisplayObjectContainer& pad, const char* pictureName) {
    pad.addChild(mobile::Picture::pictureClass(pictureName).create());
}

template <class T> T* fontText(platform::Sprite& parent, const char* font) {
    auto* text = parent.addChild(std::make_unique<T>());
    text->setStyle("fontName", std::string(font));
    return text;
}
} // namespace

GameScreenHud::GameScreenHud() {
    m_band = addChild(std::make_unique<platform::Shape>());
    m_pause = makeButton("PauseButtonSkin", m_onPause);
    m_replay = makeButton("ResetButtonSkin", m_onReplay);
    m_hint = makeButton("helpBtnSkin", m_onHint);

    m_level = fontText<mobile::BitmapText>(*this, LEVEL_FONT);
    m_bar = addChild(std::make_unique<ProgressBar>());
    m_bar->setMaxValue(1); // the world's progress runs from 0 to 1
    m_counter = fontText<BitmapCounter>(*this, COUNTER_FONT);
    m_counter->setAlertUnder(COUNTER_ALERT_UNDER);
    m_stars = fontText<BitmapMilestone>(*this, STARS_FONT);
    // The HUD leaves the stage under every pause and end screen and comes back unchanged: the
    // level number and the stars keep their drawing, as nothing would draw them again.
    m_level->setDisposeOnRemove(false);
    m_stars->setDisposeOnRemove(false);

    m_gamepad = addChild(std::make_unique<GamepadsGroup>());
    m_gamepad->setPadSize(CROSS_PAD, SPLIT_LONG, SPLIT_SHORT);
    showOn(m_gamepad->pad1(), "Controller1");
    showOn(m_gamepad->pad2(), "SemicontrolH");
    showOn(m_gamepad->pad3(), "SemicontrolV");
    // The split pads stand on the same floor as the cross.
    m_gamepad->pad2().setY(CROSS_PAD - SPLIT_SHORT);
    // The tall pad gets 200 - 240 = -40, so it starts above the group's own top edge, while the
    // wide one above gets 200 - 120 = 80.
    m_gamepad->pad3().setY(CROSS_PAD - SPLIT_LONG);

    setLevelNumber(1);
    setStars(0);
    setTimeLeft(0);
    setProgress(0);
}

GameScreenHud::~GameScreenHud() = default;

// The handler is taken by reference to the member, since the buttons are made before onPause,
// onReplay or onHint sets it. A function set later is therefore the one a click calls, and a click
// before that does nothing.
platform::Button* GameScreenHud::makeButton(const char* skin, std::function<void()>& handler) {
    auto* button = addChild(std::make_unique<platform::Button>());
    // The name doubles as the key by which layout looks up the skin's nominal size again, so
    // renaming a button would make it fall back to a square.
    button->setName(skin);
    button->setSkinClass(ButtonSkins::skinClass(skin));
    if (const ButtonSkins::Entry* entry = ButtonSkins::find(skin))
        button->setSize(entry->nominalWidth, entry->nominalHeight);
    button->addEventListener(platform::MouseEvent::CLICK, [&handler](platform::Event&) {
        if (handler)
            handler();
    });
    return button;
}

void GameScreenHud::layout(double width, double height, double scale, double padScale) {
    m_bandHeight = BAND_HEIGHT * scale;
    // The old band has to go first: its fill is translucent, so a second one on top would darken
    // it.
    m_band->graphics().clear();
    m_band->graphics().beginFill(0x000000, 0.45);
    m_band->graphics().drawRect(0, 0, width, m_bandHeight);
    m_band->graphics().endFill();

    double margin = MARGIN * scale;
    // Scales a button to BUTTON_HEIGHT * scale, keeping its proportions, and returns the width
    // used. A negative x counts from the right edge: at width 800 and scale 1, a square button at
    // -8 lands at 800 - 8 - 52 = 740.
    auto placeButton = [&](platform::Button* button, double x) {
        const ButtonSkins::Entry* entry = ButtonSkins::find(button->name());
        double w = entry ? entry->nominalWidth : BUTTON_HEIGHT;
        double h = entry ? entry->nominalHeight : BUTTON_HEIGHT;
        double k = BUTTON_HEIGHT * scale / h;
        button->setSize(w * k, h * k);
        button->setPosition(x < 0 ? width + x - w * k : x, (m_bandHeight - h * k) / 2);
        return w * k;
    };
    double left = margin;
    left += placeButton(m_pause, left) + margin;
    left += placeButton(m_replay, left) + margin;
    double hintWidth = placeButton(m_hint, -margin);

    double textTop = (m_bandHeight - TEXT_SIZE * scale) / 2;
    m_level->setStyle("fontSize", TEXT_SIZE * scale);
    m_counter->setStyle("fontSize", TEXT_SIZE * scale);
    m_stars->setStyle("fontSize", STARS_SIZE * scale);
    double centre = width / 2;
    double barLeft = centre - BAR_WIDTH * scale / 2;
    m_bar->setSize(BAR_WIDTH * scale, BAR_HEIGHT * scale);
    m_bar->setPosition(barLeft, (m_bandHeight - BAR_HEIGHT * scale) / 2);
    m_levelSpace = {left, barLeft - margin, TEXT_SIZE * scale};
    m_level->setY(textTop);
    placeLevelNumber();

    double right = width - margin * 3 - hintWidth;
    m_stars->setPosition(right - 3 * STARS_SIZE * scale * 1.1,
                         (m_bandHeight - STARS_SIZE * scale) / 2);
    m_counter->setPosition(right - 3 * STARS_SIZE * scale * 1.1 - 130 * scale, textTop);

    m_gamepad->setScaleX(padScale);
    m_gamepad->setScaleY(padScale);
    // The group is scaled as a whole, so its width is given in unscaled units: 800 wide at
    // padScale 2 is passed as 400 and covers 800 again.
    m_gamepad->setGroupWidth(width / padScale);
    m_gamepad->setPosition(0, height - (CROSS_PAD + MARGIN) * padScale);
}

void GameScreenHud::setLevelNumber(std::uint32_t number) {
    m_level->setText(std::to_string(number));
    placeLevelNumber();
}

void GameScreenHud::placeLevelNumber() {
    // Centred between the replay button and the bar, and never into either: a three-digit
    // number would otherwise run into the bar. The glyphs are about 0.6 of the size wide.
    const auto& [from, to, size] = m_levelSpace;
    // True until the first layout, when both ends are still 0. The constructor's setLevelNumber(1)
    // ends here.
    if (to <= from)
        return;
    double w = double(m_level->text().size()) * DIGIT_WIDTH * size;
    // In a space from 128 to 292 at size 40, "7" is 24 wide and stands at 198. The inner max keeps
    // the upper bound from falling below the lower one, which std::clamp does not allow; a number
    // too wide then starts at from.
    double x = std::clamp((from + to - w) / 2, from, std::max(from, to - w));
    m_level->setX(x);
}

void GameScreenHud::setStars(std::uint32_t stars) {
    m_stars->setValue(std::int32_t(stars));
}

void GameScreenHud::setTimeLeft(std::int32_t seconds) {
    m_counter->setValue(seconds);
}

void GameScreenHud::redrawCounter() {
    m_counter->invalidateText();
}

void GameScreenHud::resetCounter() {
    m_counter->resetBitmapData();
}

void GameScreenHud::setProgress(double progress) {
    // The range matches the bar's maximum of 1 set in the constructor.
    m_bar->setValue(std::clamp(progress, 0.0, 1.0));
}

void GameScreenHud::setHintVisible(bool visible) {
    m_hint->setVisible(visible);
}

void GameScreenHud::setPadsAlpha(double alpha) {
    m_gamepad->setAlpha(alpha);
}

const std::string& GameScreenHud::levelText() const {
    return m_level->text();
}

} // namespace gorvix
