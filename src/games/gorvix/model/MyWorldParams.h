#pragma once

#include "mobile/gameEngines/tileLabyrinth/core/WorldParams.h"

#include <cstdint>
#include <string>
#include <vector>

namespace gorvix {

/// The parameters of one play of the game: the grid rows, the countdown's length, the maze's
/// background picture and the ambience.
struct MyWorldParams : mobile::WorldParams {
    /// Grid rows, top row first, one character per cell.
    std::vector<std::string> level;
    /// Countdown length in seconds.
    std::int32_t time = 0;
    /// The background picture, a path below the assets folder (a packaged file); empty for none.
    std::string background;
    /// Key of the ambience in the sound catalogue ("Wind", "Water", "Waterdrip", "Lava").
    std::string music;
};

} // namespace gorvix
