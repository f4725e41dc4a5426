/*
 * Forwards directions and stops to the stored Player; while none is set, a call does nothing and
 * its direction is dropped, not kept for a later Player.
 */
#include "games/gorvix/model/PlayerController.h"

#include "games/gorvix/model/Player.h"

namespace gorvix {

void PlayerController::moveUp() {
    if (m_player)
        m_player->goUp();
}

void PlayerController::moveDown() {
    if (m_player)
        m_player->goDown();
}

void PlayerController::moveLeft() {
    if (m_player)
        m_player->goLeft();
}

void PlayerController::moveRight() {
    if (m_player)
        m_player->goRight();
}

void PlayerController::stop() {
    if (m_player)
        m_player->stop();
}

} // namespace gorvix
