#include "games/gorvix/popups/Level4Hint.h"

#include "games/gorvix/skins/ScreenButtonStyles.h"
#include "platform/display/MouseEvent.h"
#include "platform/ui/Button.h"

#include <cmath>

namespace gorvix {

namespace {
Level4Hint::GameHooks& hooks() {
    static Level4Hint::GameHooks h;
    return h;
}
} // namespace

std::string Level4Hint::hintbackground;

void Level4Hint::setGameHooks(GameHooks h) {
    hooks() = std::move(h);
}

bool Level4Hint::showHint() {
    return hooks().showHint && hooks().showHint();
}

void Level4Hint::levelCheck(double n) {
    // Only whole level numbers name a picture; "level7.5.png" does not exist.
    if (!(n == std::floor(n)) || !(n <= 10 || n == 15))
        return;
    hintbackground = "assets/popups/level" + std::to_string(static_cast<long long>(n)) + ".png";
}

Level4Hint::Level4Hint() {
    setStyle("background", hintbackground);
    // The hint picture fills the panel; its close button sits in the picture's corner.
    setStyle("contentPlacement", std::string("corner"));
}

void Level4Hint::createChildren() {
    GorvixPopup::createChildren();
    auto close = ScreenButtonStyles::makeButton(ScreenButtonStyles::CLOSE);
    close->setName("theClose");
    m_theClose = addElement(std::move(close));
    m_theClose->setDefault(true);
    m_theClose->addEventListener(platform::MouseEvent::CLICK,
                                 [this](platform::Event&) { onCloseClick(); });
}

void Level4Hint::onCloseClick() {
    // Back and a tap in the same frame would restore the game screen twice.
    if (m_closed)
        return;
    m_closed = true;
    if (hooks().pauseHint)
        hooks().pauseHint(false);
    if (hooks().setShowHint)
        hooks().setShowHint(false);
    close();
}

} // namespace gorvix
