#pragma once

#include "games/gorvix/model/ForcedObject.h"

#include <string>

namespace gorvix {

/// An iron ball: it counts itself when the play starts, and a ball that falls into an exit sinks
/// into it and is counted as dropped. Dropping every ball opens the exit.
class Ball : public ForcedObject {
public:
    static inline const std::string PS_SPLASH = "splash";
    static constexpr double SINK_SPEED = 3;

protected:
    void onStart() override;
    void onEnter(mobile::MyGameObject& occupant) override;
    bool shouldContinueMotion() override;
    void onStopMove() override;
    void onAnimEnd() override;
};

} // namespace gorvix
