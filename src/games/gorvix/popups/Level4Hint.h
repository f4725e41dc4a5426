#pragma once

#include "games/gorvix/popups/GorvixPopup.h"

#include <functional>
#include <string>

namespace platform {
class Button;
}

namespace gorvix {

/// The level hint: the hint picture of the level being played and a close button. The game
/// screen chooses the picture with levelCheck, holds the level countdown, raises its hint flag
/// and opens the popup; closing it, by the button or by Back, undoes both in that order and
/// then closes. Its panel shows no stars.
class Level4Hint : public GorvixPopup {
public:
    /// What the hint changes on the game screen: the world's countdown hold and the screen's
    /// hint flag. The game screen sets them; without them the hint changes nothing there.
    struct GameHooks {
        std::function<void(bool)> pauseHint;
        std::function<void(bool)> setShowHint;
        std::function<bool()> showHint;
    };
    static void setGameHooks(GameHooks hooks);
    /// The game screen's hint flag; false without hooks.
    static bool showHint();

    /// The path of the hint picture, set by levelCheck; it outlives the popups.
    static std::string hintbackground;
    /// For global level number n: n <= 10 or n = 15 chooses "assets/popups/level<n>.png";
    /// any other n keeps the picture chosen before.
    static void levelCheck(double n);

    Level4Hint();

    platform::Button* theClose() const { return m_theClose; }
    /// The close button's steps: the countdown runs again, the hint flag goes down, the popup
    /// closes.
    void onCloseClick();

protected:
    void backKeyPressed() override { onCloseClick(); }
    void createChildren() override;

private:
    platform::Button* m_theClose = nullptr;
    bool m_closed = false;
};

} // namespace gorvix
