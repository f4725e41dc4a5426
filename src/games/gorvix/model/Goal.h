#pragma once

#include "mobile/gameEngines/tileLabyrinth/model/MyGameObject.h"

#include <string>

namespace gorvix {

/// The exit, a pool of lava: iron balls sink into it from above; when the last one is in it opens
/// ("exit", then "win") and from then on anything may go down into it. It survives every blast.
class Goal : public mobile::MyGameObject {
public:
    static inline const std::string PS_EXIT = "exit";
    static inline const std::string PS_WIN = "win";
    static inline const std::string BALLS_SIGNAL = "updateBalls";

    Goal();
    bool canEnter(mobile::MyGameObject& mover, const mobile::Point& direction) override;
    void enter(mobile::MyGameObject& mover) override;
    void signal(const std::string& message, mobile::GameObject* sender) override;
    void die() override {}

protected:
    void onStart() override;
    void onAnimEnd() override;
};

} // namespace gorvix
