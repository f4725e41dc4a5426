#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {
class Texture;
}

namespace gorvix {

/// What the game screen's flow asks of the screen around it: its two states, the navigator,
/// a picture of the application, later calls, the hint popup and the heads-up display.
class IGameScreenHost {
public:
    virtual ~IGameScreenHost() = default;

    /// "init" or "game". Entering "game" from another state is reported back to the flow
    /// (GameScreenLogic::onEnterGame), at once.
    virtual void enterState(const std::string& state) = 0;
    virtual std::string state() const = 0;

    /// Pushes the screen of that name (a view class name) with its data. False when the
    /// navigator refused it or no such screen exists.
    virtual bool pushView(const std::string& viewName, std::any data) = 0;
    virtual void popView() = 0;
    virtual void popToFirstView() = 0;

    /// The whole application, drawn at the screen's size.
    virtual std::shared_ptr<platform::Texture> takePicture() = 0;
    /// Runs `work` once the current event has been handled. Work still waiting when the screen
    /// goes is dropped with it (the screen owns the logic, so the logic is gone too).
    virtual void callLater(std::function<void()> work) = 0;
    /// Runs `work` after `ms` milliseconds, unless the screen has gone by then.
    virtual void callAfter(std::uint32_t ms, std::function<void()> work) = 0;

    /// Opens the hint popup of that level number over the screen's parent.
    virtual void openHint(std::uint32_t levelNumber) = 0;

    // The heads-up display.
    virtual void showLevelNumber(std::uint32_t number) = 0;
    virtual void setPadsAlpha(double alpha) = 0;
    virtual void setHintVisible(bool visible) = 0;
    virtual void showMilestone(std::uint32_t stars) = 0;
    /// The countdown draws its text again (after a resume).
    virtual void redrawCounter() = 0;
    /// The countdown's low-time colouring goes off.
    virtual void resetCounter() = 0;
    /// A short message that the level could not be read.
    virtual void showReadError(const std::string& message) = 0;
};

} // namespace gorvix
