/*
 * Computes the level-selection layout from the scaler's ratios, working downwards from the title
 * to the top inset and the pager, and inwards from the page width to the columns.
 */
#include "games/gorvix/resources/LevelSelectConsts.h"

#include "mobile/util/IScaler.h"

#include <cmath>

namespace gorvix {

LevelSelectConsts::Layout LevelSelectConsts::layout(const mobile::IScaler& scaler,
                                                    double scaleDifference, double titleHeight) {
    Layout l;
    const double ratioMin = scaler.ratioMin();
    const double ratioX = scaler.ratioX();
    const double appWidth = scaler.width();
    l.titleScale = ratioMin / (scaleDifference > 0 ? scaleDifference : 1);
    l.titleY = VIEW_TOP * ratioMin;
    l.topInset = l.titleY + titleHeight * l.titleScale + VIEW_GAP * ratioMin;
    l.pageWidth = std::ceil(appWidth - PAGE_SHRINK * ratioX);
    // Three columns, for instance, have two gaps between them.
    const double column = l.pageWidth - ITEMS_HGAP * (COLUMNS_COUNT - 1) * ratioX;
    // Converting a negative double to an unsigned type is undefined, so a page too narrow for its
    // gaps gets width 0.
    l.columnWidth = column > 0 ? std::uint32_t(column) : 0;
    l.pageScale = appWidth > 0 ? l.pageWidth / appWidth * ratioX : 1;
    l.pagerY = l.topInset + (PAGES_HEIGHT + VIEW_GAP) * ratioMin;
    return l;
}

} // namespace gorvix
