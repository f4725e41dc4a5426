/*
 * Checks the level-select figures computed for two screen sizes against values worked out by hand,
 * with the title's position and size feeding the strip below it and that in turn the pager.
 */
#include "games/gorvix/resources/LevelSelectConsts.h"

#include "support/MenuTestBed.h"

#include <gtest/gtest.h>

using gorvix::LevelSelectConsts;

TEST(LevelSelectConsts, ScreenFiguresAt800x480And1280x800) {
    struct Case {
        double w, h;
        double titleY, titleScale, topInset, pageWidth;
        // The column is narrower than the page by 40 units times the smaller ratio: 729 - 40 =
        // 689, and 1167 - 64 = 1103.
        std::uint32_t columnWidth;
        double pageScale, pagerY;
    };
    // A title picture 100 units tall, scaleDifference 2.
    for (const Case& c : {
             // ratios 1: title at 92 scaled 0.5 (50 tall), strip at 92 + 50 + 6.
             Case{800, 480, 92, 0.5, 148, 729, 689, 729.0 / 800, 148 + 226},
             // ratioX 1.6, ratioY 5/3, ratioMin 1.6.
             Case{1280, 800, 147.2, 0.8, 147.2 + 80 + 9.6, 1167, 1103, 1167.0 / 1280 * 1.6,
                  147.2 + 80 + 9.6 + 226 * 1.6},
         }) {
        menutest::Screen screen(c.w, c.h);
        auto l = LevelSelectConsts::layout(screen.scaler, 2, 100);
        std::string at = std::to_string(int(c.w)) + "x" + std::to_string(int(c.h));
        EXPECT_NEAR(l.titleY, c.titleY, 1e-9) << at;
        EXPECT_NEAR(l.titleScale, c.titleScale, 1e-9) << at;
        EXPECT_NEAR(l.topInset, c.topInset, 1e-9) << at;
        EXPECT_DOUBLE_EQ(l.pageWidth, c.pageWidth) << at;
        EXPECT_EQ(l.columnWidth, c.columnWidth) << at;
        EXPECT_NEAR(l.pageScale, c.pageScale, 1e-9) << at;
        EXPECT_NEAR(l.pagerY, c.pagerY, 1e-9) << at;
    }
}
