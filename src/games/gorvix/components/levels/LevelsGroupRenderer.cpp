/*
 * Turns one page record into tiles: the constructor fixes the grid and the tile factory, and
 * setData feeds the page's levels to the data group as items, each meant for a LevelDisplay.
 */
#include "games/gorvix/components/levels/LevelsGroupRenderer.h"

#include "games/gorvix/components/levels/LevelDisplay.h"
#include "games/gorvix/resources/LevelSelectConsts.h"

namespace gorvix {

LevelsGroupRenderer::LevelsGroupRenderer() {
    auto layout = std::make_unique<platform::TileLayout>();
    layout->horizontalAlign = platform::Align::Center;
    layout->verticalAlign = platform::Align::Center;
    layout->columnAlign = platform::TileLayout::Justify::UsingGap;
    layout->requestedColumnCount = int(LevelSelectConsts::COLUMNS_COUNT);
    layout->horizontalGap = LevelSelectConsts::ITEMS_HGAP;
    layout->verticalGap = LevelSelectConsts::ITEMS_VGAP;
    setLayout(std::move(layout));
    setItemRenderer([] { return std::make_unique<LevelDisplay>(); });
    setPercentWidth(100);
    setPercentHeight(100);
}

void LevelsGroupRenderer::setData(const std::any& data) {
    // The pointer form of any_cast gives null for another type instead of throwing, so next then
    // stays empty.
    const auto* page = std::any_cast<GroupInnerData>(&data);
    std::optional<GroupInnerData> next;
    if (page)
        next = *page;
    // Two empty records are equal too, so unusable data on a fresh renderer stops here.
    if (next == m_data)
        return;
    m_data = std::move(next);
    std::vector<std::any> items;
    if (m_data) {
        // Each item holds a LevelInnerData, the type LevelDisplay::setData looks for. Without a
        // record the list is empty and the previous scale stays.
        for (const LevelInnerData& tile : m_data->levels)
            items.emplace_back(tile);
        setScale(m_data->scale);
    }
    setDataProvider(std::move(items));
    invalidateParentSizeAndDisplayList();
}

} // namespace gorvix
