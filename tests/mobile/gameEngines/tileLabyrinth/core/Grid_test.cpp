/*
 * Checks how a grid walks rectangles of cells and how a tile keeps its objects. Walks clamp the
 * rectangle to the grid and go row by row, either passing a value from cell to cell or asking a
 * yes-or-no question of each. Difference walks leave out the cells of a second rectangle. Tiles
 * list their objects newest first and combine their flags.
 */
#include "mobile/gameEngines/tileLabyrinth/core/GameObject.h"
#include "mobile/gameEngines/tileLabyrinth/core/Grid.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

using mobile::GameObject;
using mobile::Grid;
using mobile::Rect;
using mobile::Tile;

namespace {

// A grid whose cells know their own position through a lookup table.
struct Fixture {
    Fixture(int cols, int rows) : grid(cols, rows) {
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < cols; ++x)
                grid.setEl(x, y, std::make_unique<Tile>());
    }
    std::vector<std::pair<int, int>> visit(const Rect& r) {
        // The vector is handed from call to call: each visit returns it with one more cell, and
        // the last one returned is the result.
        return grid.accumulateForEachInRect(
            r,
            [this](Tile& t, std::vector<std::pair<int, int>> v) {
                v.push_back(where(t));
                return v;
            },
            std::vector<std::pair<int, int>>{});
    }
    std::vector<std::pair<int, int>> visitDiff(const Rect& r, const Rect& minus) {
        return grid.accumulateForEachInRectDiff(
            r, minus,
            [this](Tile& t, std::vector<std::pair<int, int>> v) {
                v.push_back(where(t));
                return v;
            },
            std::vector<std::pair<int, int>>{});
    }
    // Finds a tile by its address, and gives (-1, -1) if the grid does not hold it.
    std::pair<int, int> where(const Tile& t) {
        for (int y = 0; y < grid.rows(); ++y)
            for (int x = 0; x < grid.cols(); ++x)
                if (grid.getEl(x, y) == &t)
                    return {x, y};
        return {-1, -1};
    }
    Grid grid;
};

using Cells = std::vector<std::pair<int, int>>;

} // namespace

TEST(Grid, CellsOutsideDoNotExist) {
    Fixture f(3, 2);
    EXPECT_NE(f.grid.getEl(2, 1), nullptr);
    EXPECT_EQ(f.grid.getEl(3, 0), nullptr);
    EXPECT_EQ(f.grid.getEl(0, -1), nullptr);
    f.grid.setEl(5, 5, std::make_unique<Tile>()); // ignored
    EXPECT_EQ(f.grid.getEl(5, 5), nullptr);
}

struct WalkCase {
    Rect rect;
    Cells expected;
};

class GridWalk : public testing::TestWithParam<WalkCase> {};

TEST_P(GridWalk, VisitsRowByRowClampedToTheGrid) {
    Fixture f(3, 3);
    EXPECT_EQ(f.visit(GetParam().rect), GetParam().expected);
}

// Rectangles are x, y, width, height. {-1, 1, 3, 3} spans columns -1 to 1 and rows 1 to 3, of
// which columns 0 and 1 and rows 1 and 2 exist. {0.5, 0, 1, 1} reaches from 0.5 to 1.5 and so
// touches columns 0 and 1.
INSTANTIATE_TEST_SUITE_P(Rects, GridWalk,
                         testing::Values(WalkCase{{1, 1, 1, 1}, {{1, 1}}},
                                         WalkCase{{0, 0, 2, 2}, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
                                         WalkCase{{-1, 1, 3, 3}, {{0, 1}, {1, 1}, {0, 2}, {1, 2}}},
                                         WalkCase{{0.5, 0, 1, 1}, {{0, 0}, {1, 0}}},
                                         WalkCase{{5, 5, 3, 3}, {}}, WalkCase{{-4, -4, 2, 2}, {}}));

TEST(Grid, DiffWalksSkipTheCellsOfTheSecondRectangle) {
    Fixture f(4, 1);
    EXPECT_EQ(f.visitDiff({1, 0, 1, 1}, {0, 0, 1, 1}), (Cells{{1, 0}}));
    EXPECT_EQ(f.visitDiff({0, 0, 3, 1}, {1, 0, 1, 1}), (Cells{{0, 0}, {2, 0}}));
    EXPECT_EQ(f.visitDiff({1, 0, 1, 1}, {1, 0, 1, 1}), Cells{});
}

TEST(Grid, CheckWalksStopAtTheFirstNoAndAreTrueWhenEmpty) {
    Fixture f(3, 1);
    int calls = 0;
    // The first cell answers yes and the second no, so the third is never asked.
    EXPECT_FALSE(f.grid.checkForEachInRect({0, 0, 3, 1}, [&](Tile&) { return ++calls < 2; }));
    EXPECT_EQ(calls, 2);
    calls = 0;
    // Always answers no, so a true result with 0 calls shows that no cell was visited.
    EXPECT_TRUE(f.grid.checkForEachInRect({9, 9, 1, 1}, [&](Tile&) { return ++calls, false; }));
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(
        f.grid.checkForEachInRectDiff({0, 0, 1, 1}, {0, 0, 1, 1}, [&](Tile&) { return false; }));
}

TEST(Grid, GridRectMustLieInside) {
    Grid g(3, 2);
    EXPECT_TRUE(g.isGridRect({0, 0, 3, 2}));
    EXPECT_TRUE(g.isGridRect({2, 1, 1, 1}));
    EXPECT_FALSE(g.isGridRect({3, 0, 1, 1}));
    EXPECT_FALSE(g.isGridRect({-1, 0, 1, 1}));
    // Starts on the last row, but a height of 2 reaches past it; one cell outside is enough to
    // fail.
    EXPECT_FALSE(g.isGridRect({2, 1, 1, 2}));
    EXPECT_TRUE(g.isGridPoint(0, 0));
    EXPECT_FALSE(g.isGridPoint(0, 2));
}

namespace {
// Sets the inherited flags directly, so a tile can be tested with plain objects.
class Flagged : public GameObject {
public:
    explicit Flagged(unsigned f) { m_flags = f; }
};
} // namespace

TEST(Tile, NewestFirstAndFlagsAreTheUnion) {
    Tile tile;
    auto a = std::make_shared<Flagged>(GameObject::O_IMPASSABLE);
    auto b = std::make_shared<Flagged>(GameObject::O_ACTIVE);
    // The tile is given raw pointers; the shared pointers above keep the objects alive.
    tile.addObject(a.get());
    tile.addObject(b.get());
    ASSERT_EQ(tile.objects().size(), 2u);
    EXPECT_EQ(tile.objects()[0], b.get());
    EXPECT_EQ(tile.flags(), 3u);
    tile.removeObject(b.get());
    // Removing an object takes away its flags and leaves those of the objects that remain.
    EXPECT_EQ(tile.flags(), unsigned(GameObject::O_IMPASSABLE));
    tile.removeObject(b.get()); // not there: nothing changes
    EXPECT_EQ(tile.objects().size(), 1u);
    tile.removeObject(a.get());
    EXPECT_EQ(tile.flags(), 0u);
}
