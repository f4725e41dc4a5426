/*
 * Lays out groups as pages of tiles and finds the page of a level. Both functions count levels
 * through the groups in order, so an index given to a tile leads back to its page. A null group
 * counts as empty yet keeps its page, which keeps page and group positions equal.
 */
#include "games/gorvix/utils/GameDataUtil.h"

#include "games/gorvix/data/IGroup.h"

#include <string>

namespace gorvix {

std::vector<GroupInnerData>
GameDataUtil::convertGroupsToProvider(const std::vector<IGroup*>& groups,
                                      std::uint32_t levelsBefore, double scale) {
    std::vector<GroupInnerData> pages;
    std::uint32_t offset = 0;
    for (IGroup* group : groups) {
        GroupInnerData page;
        page.group = group;
        page.scale = scale;
        const std::vector<ILevel*> levels = group ? group->levels() : std::vector<ILevel*>{};
        bool odd = true;
        std::uint32_t rowEnd = 0;
        for (std::uint32_t j = 0; j < levels.size(); ++j) {
            // True at j = 0, 5, 10. Without the reset the second row would start even, because
            // five alternating tiles end on odd.
            if (j == rowEnd) {
                rowEnd += LEVELS_PER_ROW;
                odd = true;
            }
            LevelInnerData tile;
            tile.level = levels[j];
            tile.index = offset + j;
            // With 20 levels before the chapter and 12 in the first group, the second group's
            // first tile has index 12 and label "33".
            tile.label = std::to_string(levelsBefore + offset + j + 1);
            tile.state = odd ? LevelInnerData::STATE_ODD : LevelInnerData::STATE_EVEN;
            page.levels.push_back(std::move(tile));
            odd = !odd;
        }
        offset += std::uint32_t(levels.size());
        pages.push_back(std::move(page));
    }
    return pages;
}

std::optional<std::uint32_t> GameDataUtil::pageOfLevel(const std::vector<IGroup*>& groups,
                                                       std::uint32_t levelIndex) {
    std::uint32_t end = 0;
    for (std::uint32_t page = 0; page < groups.size(); ++page) {
        end += groups[page] ? std::uint32_t(groups[page]->levels().size()) : 0;
        // For groups of 10 and 10, index 10 fails against 10 and passes against 20, giving page 1.
        // An empty group leaves `end` unchanged and is never returned.
        if (levelIndex < end)
            return page;
    }
    return std::nullopt;
}

} // namespace gorvix
