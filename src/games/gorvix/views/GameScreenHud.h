#pragma once

#include "platform/display/Sprite.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace platform {
class Bitmap;
class Button;
class Label;
class Shape;
class Texture;
} // namespace platform

namespace gorvix {

class GamepadsGroup;

/// The game screen's heads-up display, shown while a level plays: a band along the top with
/// the pause and replay buttons, the level number and the iron-ball progress bar, the
/// countdown, the stars still to be had and the hint button; the direction pads along the
/// bottom. Taken off the stage whenever play stops, which resets the pads.
class GameScreenHud : public platform::Sprite {
public:
    /// The countdown turns red from this many seconds left.
    static constexpr std::int32_t COUNTER_ALERT_UNDER = 20;
    /// Height of the top band at the 800 x 480 reference size.
    static constexpr double BAND_HEIGHT = 64;

    explicit GameScreenHud(const std::filesystem::path& assetsRoot);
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

    GamepadsGroup& gamepad() const { return *m_gamepad; }
    platform::Button& pauseButton() const { return *m_pause; }
    platform::Button& replayButton() const { return *m_replay; }
    platform::Button& hintButton() const { return *m_hint; }
    const std::string& counterText() const;
    const std::string& starsText() const;
    const std::string& levelText() const;
    double progress() const { return m_progress; }

private:
    platform::Button* makeButton(const std::string& name, std::function<void()>& handler);
    void applyCounterColour();
    void placeProgress();

    std::filesystem::path m_assets;
    platform::Shape* m_band = nullptr;
    platform::Button* m_pause = nullptr;
    platform::Button* m_replay = nullptr;
    platform::Button* m_hint = nullptr;
    platform::Label* m_level = nullptr;
    platform::Label* m_counter = nullptr;
    platform::Label* m_stars = nullptr;
    platform::Sprite* m_bar = nullptr;
    platform::Bitmap* m_barFill = nullptr;
    GamepadsGroup* m_gamepad = nullptr;
    std::function<void()> m_onPause, m_onReplay, m_onHint;
    std::int32_t m_timeLeft = 0;
    bool m_alert = false;
    double m_progress = 0;
    double m_bandHeight = BAND_HEIGHT;
};

} // namespace gorvix
