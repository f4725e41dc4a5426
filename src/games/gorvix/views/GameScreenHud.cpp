#include "games/gorvix/views/GameScreenHud.h"

#include "games/gorvix/components/controllers/GamepadsGroup.h"
#include "games/gorvix/views/PictureButtonSkin.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

#include <algorithm>

namespace gorvix {

namespace {
constexpr std::uint32_t TEXT_COLOUR = 0xf6e7c1;
constexpr std::uint32_t ALERT_COLOUR = 0xff3b2f;
constexpr std::uint32_t STAR_COLOUR = 0xffd23f;
constexpr double MARGIN = 8;
constexpr double BUTTON = 52;
constexpr double CROSS_PAD = 200;
constexpr double SPLIT_LONG = 240;
constexpr double SPLIT_SHORT = 120;
const char* const STAR_ON = "\u2605";
const char* const STAR_OFF = "\u2606";

std::shared_ptr<platform::Texture> picture(const std::filesystem::path& root,
                                           const std::string& name) {
    return platform::Texture::load(root / name);
}

platform::Label* text(platform::Sprite& parent, double size, std::uint32_t colour,
                      const char* align) {
    auto* label = parent.addChild(std::make_unique<platform::Label>());
    label->setStyle("fontSize", size);
    label->setStyle("fontWeight", std::string("bold"));
    label->setStyle("color", double(colour));
    label->setStyle("textAlign", std::string(align));
    return label;
}

void showOn(platform::DisplayObjectContainer& pad, std::shared_ptr<platform::Texture> art,
            double width, double height) {
    if (!art)
        return;
    auto* b = pad.addChild(std::make_unique<platform::Bitmap>(art, true));
    b->setScaleX(width / art->width());
    b->setScaleY(height / art->height());
}
} // namespace

GameScreenHud::GameScreenHud(const std::filesystem::path& assetsRoot) : m_assets(assetsRoot) {
    m_band = addChild(std::make_unique<platform::Shape>());
    m_pause = makeButton("PauseButton", m_onPause);
    m_replay = makeButton("ResetButton", m_onReplay);
    m_hint = makeButton("Hint", m_onHint);

    m_level = text(*this, 30, TEXT_COLOUR, "right");
    m_bar = addChild(std::make_unique<platform::Sprite>());
    const std::filesystem::path hud = "images/hud";
    if (auto back = picture(m_assets, (hud / "ProgressBarBackground.png").string()))
        m_bar->addChild(std::make_unique<platform::Bitmap>(back, true));
    if (auto fill = picture(m_assets, (hud / "ProgressBarFill.png").string()))
        m_barFill = m_bar->addChild(std::make_unique<platform::Bitmap>(fill, true));
    if (auto border = picture(m_assets, (hud / "ProgressBarBorder.png").string()))
        m_bar->addChild(std::make_unique<platform::Bitmap>(border, true));
    m_counter = text(*this, 30, TEXT_COLOUR, "right");
    m_stars = text(*this, 30, STAR_COLOUR, "left");

    m_gamepad = addChild(std::make_unique<GamepadsGroup>());
    m_gamepad->setPadSize(CROSS_PAD, SPLIT_LONG, SPLIT_SHORT);
    showOn(m_gamepad->pad1(), picture(m_assets, (hud / "Controller1.png").string()), CROSS_PAD,
           CROSS_PAD);
    showOn(m_gamepad->pad2(), picture(m_assets, (hud / "SemicontrolH.png").string()), SPLIT_LONG,
           SPLIT_SHORT);
    showOn(m_gamepad->pad3(), picture(m_assets, (hud / "SemicontrolV.png").string()), SPLIT_SHORT,
           SPLIT_LONG);
    // The split pads stand on the same floor as the cross.
    m_gamepad->pad2().setY(CROSS_PAD - SPLIT_SHORT);
    m_gamepad->pad3().setY(CROSS_PAD - SPLIT_LONG);

    setStars(0);
    setTimeLeft(0);
    setProgress(0);
}

GameScreenHud::~GameScreenHud() = default;

platform::Button* GameScreenHud::makeButton(const std::string& name,
                                            std::function<void()>& handler) {
    auto* button = addChild(std::make_unique<platform::Button>());
    button->setName(name);
    auto up = picture(m_assets, "images/buttons/" + name + "_up.png");
    auto down = picture(m_assets, "images/buttons/" + name + "_down.png");
    button->setSkinClass({"PictureButtonSkin:" + name,
                          [up, down] { return std::make_unique<PictureButtonSkin>(up, down); }});
    button->addEventListener(platform::MouseEvent::CLICK, [&handler](platform::Event&) {
        if (handler)
            handler();
    });
    return button;
}

void GameScreenHud::layout(double width, double height, double scale, double padScale) {
    m_bandHeight = BAND_HEIGHT * scale;
    m_band->graphics().clear();
    m_band->graphics().beginFill(0x000000, 0.45);
    m_band->graphics().drawRect(0, 0, width, m_bandHeight);
    m_band->graphics().endFill();

    double margin = MARGIN * scale;
    double button = BUTTON * scale;
    double top = (m_bandHeight - button) / 2;
    m_pause->setSize(button * 64 / 59, button);
    m_pause->setPosition(margin, top);
    m_replay->setSize(button * 64 / 59, button);
    m_replay->setPosition(margin * 2 + button * 64 / 59, top);
    m_hint->setSize(button * 62 / 58, button);
    m_hint->setPosition(width - margin - button * 62 / 58, top);

    double textHeight = 40 * scale;
    double textTop = (m_bandHeight - textHeight) / 2;
    for (platform::Label* label : {m_level, m_counter, m_stars})
        label->setStyle("fontSize", 30 * scale);
    double centre = width / 2;
    m_level->setSize(120 * scale, textHeight);
    m_level->setPosition(centre - 120 * scale - 10 * scale - 100 * scale, textTop);
    m_bar->setScaleX(scale);
    m_bar->setScaleY(scale);
    m_bar->setPosition(centre - 100 * scale, (m_bandHeight - 26 * scale) / 2);
    double right = width - margin * 2 - button * 62 / 58;
    m_stars->setSize(110 * scale, textHeight);
    m_stars->setPosition(right - 110 * scale, textTop);
    m_counter->setSize(110 * scale, textHeight);
    m_counter->setPosition(right - 110 * scale - 120 * scale, textTop);

    m_gamepad->setScaleX(padScale);
    m_gamepad->setScaleY(padScale);
    m_gamepad->setGroupWidth(width / padScale);
    m_gamepad->setPosition(0, height - (CROSS_PAD + MARGIN) * padScale);
    placeProgress();
}

void GameScreenHud::setLevelNumber(std::uint32_t number) {
    m_level->setText(std::to_string(number));
}

void GameScreenHud::setStars(std::uint32_t stars) {
    std::string row;
    for (std::uint32_t i = 0; i < 3; ++i)
        row += i < stars ? STAR_ON : STAR_OFF;
    m_stars->setText(row);
}

void GameScreenHud::setTimeLeft(std::int32_t seconds) {
    m_timeLeft = seconds;
    m_counter->setText(":" + std::to_string(seconds));
    applyCounterColour();
}

void GameScreenHud::applyCounterColour() {
    // Once red, the countdown stays red down to 0, until it is reset.
    if (!m_alert && m_timeLeft > 0 && m_timeLeft <= COUNTER_ALERT_UNDER)
        m_alert = true;
    else if (m_alert && m_timeLeft > COUNTER_ALERT_UNDER)
        m_alert = false;
    m_counter->setStyle("color", double(m_alert ? ALERT_COLOUR : TEXT_COLOUR));
}

void GameScreenHud::redrawCounter() {
    setTimeLeft(m_timeLeft);
}

void GameScreenHud::resetCounter() {
    m_alert = false;
    m_counter->setStyle("color", double(TEXT_COLOUR));
}

void GameScreenHud::setProgress(double progress) {
    m_progress = std::clamp(progress, 0.0, 1.0);
    placeProgress();
}

void GameScreenHud::placeProgress() {
    if (!m_barFill || !m_barFill->texture())
        return;
    double w = m_barFill->texture()->width();
    double h = m_barFill->texture()->height();
    m_barFill->setMaskRect(platform::Rect{0, 0, w * m_progress, h});
}

void GameScreenHud::setHintVisible(bool visible) {
    m_hint->setVisible(visible);
}

void GameScreenHud::setPadsAlpha(double alpha) {
    m_gamepad->setAlpha(alpha);
}

const std::string& GameScreenHud::counterText() const {
    return m_counter->text();
}

const std::string& GameScreenHud::starsText() const {
    return m_stars->text();
}

const std::string& GameScreenHud::levelText() const {
    return m_level->text();
}

} // namespace gorvix
