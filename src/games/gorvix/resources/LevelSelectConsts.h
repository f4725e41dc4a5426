#pragma once

#include <cstdint>

namespace mobile {
class IScaler;
}

namespace gorvix {

/// The level-select screen's measures in units of the 800 x 480 design canvas, and the screen
/// figures they give on a real screen.
class LevelSelectConsts {
public:
    static constexpr double VIEW_TOP = 92;
    static constexpr double VIEW_GAP = 6;
    static constexpr double PAGE_SHRINK = 71;
    static constexpr double ITEMS_HGAP = 10;
    static constexpr double ITEMS_VGAP = 10;
    static constexpr std::uint32_t COLUMNS_COUNT = 5;
    /// Height of the page strip, from the title's foot to the pager.
    static constexpr double PAGES_HEIGHT = 220;

    /// Where the screen's parts go, in screen units.
    struct Layout {
        double titleY = 0;
        double titleScale = 1;
        /// Top of the page strip.
        double topInset = 0;
        double pageWidth = 0;
        /// The page step of the strip.
        std::uint32_t columnWidth = 0;
        double pageScale = 1;
        double pagerY = 0;
    };

    /// The figures for a screen, with the title picture `titleHeight` units tall unscaled.
    static Layout layout(const mobile::IScaler& scaler, double scaleDifference, double titleHeight);
};

} // namespace gorvix
