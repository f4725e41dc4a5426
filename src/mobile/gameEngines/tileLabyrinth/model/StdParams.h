#pragma once

namespace mobile {

/// Speeds of the pieces, in cells per second.
struct StdParams {
    static constexpr double SPD_FALL = 6;
    static constexpr double SPD_STD = 6;
    static constexpr double SPD_PLAYER = 6;
    static constexpr double SPD_MONSTER = 3.6;
};

} // namespace mobile
