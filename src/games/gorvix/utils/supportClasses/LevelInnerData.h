#pragma once

#include <cstdint>
#include <string>

namespace gorvix {

class ILevel;

/// One tile of a level-select page: the level, where it stands in its chapter, the number shown
/// on it (counted over all chapters, from 1) and whether the tile is drawn as is or mirrored.
struct LevelInnerData {
    static constexpr const char* STATE_ODD = "odd";
    static constexpr const char* STATE_EVEN = "even";

    ILevel* level = nullptr;
    std::uint32_t index = 0;
    std::string label;
    std::string state = STATE_ODD;

    bool operator==(const LevelInnerData& other) const = default;
};

} // namespace gorvix
