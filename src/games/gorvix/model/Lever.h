#pragma once

#include "games/gorvix/model/KeyObject.h"

#include <string>

namespace gorvix {

/// A lever the dog throws by walking over it. Its key is released when the turn-on animation
/// ends and taken back when the turn-off one ends; each end tells the doors to look again.
class Lever : public KeyObject {
public:
    static inline const std::string PS_OFF = "off";
    static inline const std::string PS_TURN_ON = "turnON";
    static inline const std::string PS_ON = "on";
    static inline const std::string PS_TURN_OFF = "turnOFF";

    Lever();
    bool canEnter(mobile::MyGameObject& mover, const mobile::Point& direction) override;
    void enter(mobile::MyGameObject& mover) override;

protected:
    void onAnimEnd() override;
};

} // namespace gorvix
