#pragma once

#include "games/gorvix/utils/supportClasses/LevelInnerData.h"

#include <vector>

namespace gorvix {

class IGroup;

/// One page of the level-select screen: the chapter's group, its tiles in order and the scale
/// the page is drawn at.
struct GroupInnerData {
    IGroup* group = nullptr;
    std::vector<LevelInnerData> levels;
    double scale = 1;

    bool operator==(const GroupInnerData& other) const = default;
};

} // namespace gorvix
