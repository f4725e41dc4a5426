/*
 * Steers by the dog's position. decide() and shouldContinueMotion() ask the same
 * selectBestDirection(), so a walk ends as soon as the answer changes.
 */
#include "games/gorvix/model/Kitty.h"

#include "mobile/gameEngines/tileLabyrinth/model/IGameWorld.h"

#include <cmath>

namespace gorvix {

std::optional<mobile::Point> Kitty::selectBestDirection() {
    mobile::IGameWorld* game = myWorld();
    if (!game)
        return std::nullopt;
    auto dog = game->player();
    if (!dog)
        return std::nullopt;
    double dx = dog->x() - x();
    double dy = dog->y() - y();
    std::optional<mobile::Point> first, second;
    // With the dog 3 cells right and 2 down, right is tried first and down second.
    if (std::fabs(dx) > std::fabs(dy)) {
        first = getClosestDirection(dx, 0);
        second = getClosestDirection(0, dy);
    } else {
        first = getClosestDirection(0, dy);
        second = getClosestDirection(dx, 0);
    }
    if (first && canMoveInDirection(*first))
        return first;
    if (second && canMoveInDirection(*second))
        return second;
    // With no dog or both ways blocked the monster stays put until its next pause is over.
    return std::nullopt;
}

void Kitty::decide() {
    if (auto best = selectBestDirection())
        startMove(*best);
}

bool Kitty::shouldContinueMotion() {
    auto best = selectBestDirection();
    return best && m_movementDir && *best == *m_movementDir;
}

} // namespace gorvix
