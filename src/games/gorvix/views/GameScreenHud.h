#pragma once

#include "platform/display/Sprite.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace mobile {
class BitmapText;
}

namespace platform {
class Button;
class Shape;
} // namespace platform

namespace gorvix {

class BitmapCounter;
class BitmapMilestone;
class GamepadsGroup;
class ProgressBar;

/// The game screen's heads-up display, shown while a level plays: a band along the top with
/// the pause and replay buttons, the level number and the iron-ball progress bar, the
/// countdown, the stars still to be had and the hint button; the direction pads along the
/// bottom. Taken off the stage whenever play stops, which resets the pads. Its texts are drawn
/// from the shared bitmap fonts and its pictures found by name, through the styles and the
/// picture resolver of the stage's UI context.
class GameScreenHud : public platform::Sprite {
public:
    /// The countdown turns red from this many seconds left, as the ticking starts.
    static constexpr std::int32_t COUNTER_ALERT_UNDER = 20;
    static constexpr const char* COUNTER_FONT = "DEFAULT_60";
    static constexpr const char* LEVEL_FONT = "TITLE_60";
    static constexpr const char* STARS_FONT = "SYMBOLS_60";
    /// Height of the top band at the 800 x 480 reference size.
    static constexpr double BAND_HEIGHT = 64;

    GameScreenHud();
    ~GameScreenHud() override;

    /// Places everything for a screen `width` x `height`, `scale` times the reference size.
    void layout(double width, double height, double scale, double padScale);
    /// The band's height at the last layout: the arena starts below it.
    double bandHeight() const { return m_bandHeight; }

    void onPause(std::function<void()> f) { m_onPause = std::move(f); }
    void onReplay(std::function<void()> f) { m_onReplay = std::move(f); }
    void onHint(std::function<void()> f) { m_onHint = std::move(f); }

    void setLevelNumber(std::uint32_t number);
    void setStars(std::uint32_t stars);
    void setTimeLeft(std::int32_t seconds);
    void setProgress(double progress);
    void setHintVisible(bool visible);
    void setPadsAlpha(double alpha);
    /// Draws the countdown's text again, with its alert colour if due.
    void redrawCounter();
    /// The countdown's alert colour goes off until its next redraw.
    void resetCounter();

    BitmapCounter& counter() const { return *m_counter; }
    BitmapMilestone& stars() const { return *m_stars; }
    mobile::BitmapText& levelNumber() const { return *m_level; }
    ProgressBar& progressBar() const { return *m_bar; }

    GamepadsGroup& gamepad() const { return *m_gamepad; }
    platform::Button& pauseButton() const { return *m_pause; }
    platform::Button& replayButton() const { return *m_replay; }
    platform::Button& hintButton() const { return *m_hint; }
    const std::string& levelText() const;

private:
    /// A digit's width of the level font as a share of its size.
    static constexpr double DIGIT_WIDTH = 0.6;

    platform::Button* makeButton(const char* skin, std::function<void()>& handler);
    void placeLevelNumber();

    /// Where the level number may stand: from, to (x) and its font size.
    struct {
        double from = 0, to = 0, size = 0;
    } m_levelSpace;
    platform::Shape* m_band = nullptr;
    platform::Button* m_pause = nullptr;
    platform::Button* m_replay = nullptr;
    platform::Button* m_hint = nullptr;
    mobile::BitmapText* m_level = nullptr;
    BitmapCounter* m_counter = nullptr;
    BitmapMilestone* m_stars = nullptr;
    ProgressBar* m_bar = nullptr;
    GamepadsGroup* m_gamepad = nullptr;
    std::function<void()> m_onPause, m_onReplay, m_onHint;
    double m_bandHeight = BAND_HEIGHT;
};

} // namespace gorvix
