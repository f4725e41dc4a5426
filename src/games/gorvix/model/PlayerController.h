#pragma once

#include <memory>

namespace gorvix {

class Player;

/// The game screen's handle on the dog. It keeps the dog of the current level, also after the
/// dog's destruction (a destroyed dog does not move), until the next level gives it another.
class PlayerController {
public:
    void setPlayer(std::shared_ptr<Player> player) { m_player = std::move(player); }
    const std::shared_ptr<Player>& player() const { return m_player; }

    void moveUp();
    void moveDown();
    void moveLeft();
    void moveRight();
    void stop();

private:
    std::shared_ptr<Player> m_player;
};

} // namespace gorvix
