/*
 * Checks the layout and vector arithmetic with worked numbers, including the degenerate inputs
 * that would otherwise divide by zero.
 */
#include "mobile/gameEngines/tileLabyrinth/core/Geometry.h"

#include <gtest/gtest.h>

#include <cmath>

using mobile::Geometry;
using mobile::Point;
using mobile::Rect;

struct TileRectCase {
    Rect area;
    int columns, rows;
    Rect expected;
};

class CalcTileRect : public testing::TestWithParam<TileRectCase> {};

TEST_P(CalcTileRect, GivesSquareCellsCentred) {
    const auto& c = GetParam();
    EXPECT_EQ(Geometry::calcTileRect(c.area, c.columns, c.rows, 0), c.expected);
}

// The cell size is the smaller of width per column and height per row, in whole units. For 1000 by
// 700 with 16 by 10 cells, 62.5 and 70 give 62, so the area is 992 by 620, with margins of 4 and
// 40.
INSTANTIATE_TEST_SUITE_P(
    Sizes, CalcTileRect,
    testing::Values(TileRectCase{{0, 0, 1000, 600}, 16, 10, {20, 0, 960, 600}},
                    TileRectCase{{0, 0, 1000, 700}, 16, 10, {4, 40, 992, 620}},
                    TileRectCase{{0, 0, 1020, 600}, 17, 10, {0, 0, 1020, 600}},
                    // Degenerate sizes give cells of 0 instead of a division by zero.
                    TileRectCase{{0, 0, 0, 0}, 17, 10, {0, 0, 0, 0}},
                    TileRectCase{{0, 0, 800, 480}, 0, 10, {400, 240, 0, 0}},
                    TileRectCase{{0, 0, 800, 480}, 17, 0, {400, 240, 0, 0}}));

TEST(Geometry, SimpleRatioMeasuresAlongTheLine) {
    EXPECT_DOUBLE_EQ(Geometry::simpleRatio({0, 0}, {15, 0}, {60, 0}), 0.25);
    EXPECT_DOUBLE_EQ(Geometry::simpleRatio({0, 60}, {0, 0}, {0, 0}), 1.0);
    EXPECT_LT(Geometry::simpleRatio({0, 0}, {-1, 0}, {60, 0}), 0);
    // Start and end coincide, so no ratio exists and callers get NaN.
    EXPECT_TRUE(std::isnan(Geometry::simpleRatio({5, 5}, {6, 6}, {5, 5})));
}

TEST(Geometry, FitOutsideRectCoversTheInnerRectangle) {
    // Covering needs the larger of 400/100 and 400/50, so the scale is 8 and the width overhangs
    // equally on both sides.
    Rect r = Geometry::fitOutsideRect({0, 0, 100, 50}, {10, 10, 400, 400}, 0);
    EXPECT_DOUBLE_EQ(r.width, 800);
    EXPECT_DOUBLE_EQ(r.height, 400);
    EXPECT_DOUBLE_EQ(r.x, 10 + 200 - 400);
    EXPECT_DOUBLE_EQ(r.y, 10);
    // A zero width collapses to an empty rectangle at the centre.
    Rect empty = Geometry::fitOutsideRect({0, 0, 0, 50}, {0, 0, 40, 40}, 0);
    EXPECT_EQ(empty, (Rect{20, 20, 0, 0}));
}

TEST(Geometry, IsSmallUsesTheEpsilon) {
    EXPECT_TRUE(Geometry::isSmall(5e-8));
    EXPECT_TRUE(Geometry::isSmall(-5e-8));
    EXPECT_FALSE(Geometry::isSmall(2e-7));
    EXPECT_DOUBLE_EQ(Geometry::length({3, 4}), 5);
}
