#pragma once

#include "games/gorvix/utils/supportClasses/GroupInnerData.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace gorvix {

class IGroup;

/// Turns a chapter's groups into the level-select screen's pages.
class GameDataUtil {
public:
    static constexpr std::uint32_t LEVELS_PER_ROW = 5;

    /// One page per group, in order. Tiles are indexed across the whole chapter, labelled from
    /// `levelsBefore` + 1, and every row of five starts "odd" and alternates.
    static std::vector<GroupInnerData> convertGroupsToProvider(const std::vector<IGroup*>& groups,
                                                               std::uint32_t levelsBefore = 0,
                                                               double scale = 1);

    /// The page holding the level of that index in the chapter, found by counting through the
    /// groups so that groups of any size work; none past the last level.
    static std::optional<std::uint32_t> pageOfLevel(const std::vector<IGroup*>& groups,
                                                    std::uint32_t levelIndex);
};

} // namespace gorvix
