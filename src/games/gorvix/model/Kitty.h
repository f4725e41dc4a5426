#pragma once

#include "games/gorvix/model/BadGuy.h"

#include <optional>

namespace gorvix {

/// The chasing monster: it heads for the dog along the axis where the dog is farther away
/// (vertically on a tie), falls back to the other axis, and walks on only while that stays the
/// best way. It has no chance in it. Worth "kitty" when it goes.
class Kitty : public BadGuy {
public:
    std::optional<mobile::Point> selectBestDirection();

protected:
    bool shouldContinueMotion() override;
    void onDispose() override { scoreAs("kitty"); }
    void decide() override;
};

} // namespace gorvix
