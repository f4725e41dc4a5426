/*
 * Turns the dog's step into a change of the key count, in two stages: enter() sets a turning state
 * and onAnimEnd() settles it.
 */
#include "games/gorvix/model/Lever.h"

#include "games/gorvix/model/BadGuy.h"
#include "games/gorvix/model/Player.h"

#include "mobile/gameEngines/tileLabyrinth/model/IGameWorld.h"

namespace gorvix {

Lever::Lever() {
    m_flags = O_ACTIVE;
    setState(PS_OFF);
}

bool Lever::canEnter(mobile::MyGameObject& mover, const mobile::Point&) {
    // Monsters may cross a lever, but enter() ignores them.
    return dynamic_cast<Player*>(&mover) || dynamic_cast<BadGuy*>(&mover);
}

void Lever::enter(mobile::MyGameObject& mover) {
    if (isDisposed() || !dynamic_cast<Player*>(&mover))
        return;
    // Entered again in mid-turn, the lever keeps turning the same way.
    if (state() == PS_OFF || state() == PS_TURN_ON)
        setState(PS_TURN_ON);
    else
        setState(PS_TURN_OFF);
    myWorld()->createFXSound("lever", "lever");
}

void Lever::onAnimEnd() {
    mobile::IGameWorld* game = myWorld();
    if (state() == PS_TURN_OFF) {
        setState(PS_OFF);
        game->addKey();
    } else if (state() == PS_TURN_ON) {
        setState(PS_ON);
        game->removeKey();
    }
    // Sent after the count has changed, because the doors read it at once.
    game->sendSignal(KEY_SIGNAL, this);
}

} // namespace gorvix
