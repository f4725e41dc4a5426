/*
 * Checks where layouts put their children and what size they measure, on groups that are never
 * added to a stage. Each test fills a group with plain components, sets the layout's fields, and
 * calls validateNow, which measures and places at once without a frame. Only then are positions
 * and sizes read. The tile layout is run through a table of cases; the row, column and constraint
 * layouts and the scroll delta have a test each.
 */
#include "platform/ui/Group.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// The group owns the element; the returned pointer is a borrowed one for later checks and lasts no
// longer than the group.
UIComponent* box(Group& g, double w, double h) {
    auto* c = g.addElement(std::make_unique<UIComponent>());
    c->setSize(w, h);
    return c;
}

// One row of the tile table. The number of points in expected must equal elements, and the test
// stops at once if it doesn't.
struct TileCase {
    const char* name;
    int columns;
    TileLayout::Justify columnAlign;
    Align hAlign;
    double groupWidth;
    int elements;
    std::vector<Point> expected;
    double expectedCellWidth;
};

class TilePositions : public ::testing::TestWithParam<TileCase> {};

TEST_P(TilePositions, PlacesCellsRowByRow) {
    const TileCase& tc = GetParam();
    TileGroup g;
    auto& l = g.tileLayout();
    l.requestedColumnCount = tc.columns;
    l.horizontalGap = 10;
    l.verticalGap = 5;
    l.columnAlign = tc.columnAlign;
    l.horizontalAlign = tc.hAlign;
    l.verticalAlign = Align::Center;
    l.setPadding(2);
    std::vector<UIComponent*> items;
    for (int i = 0; i < tc.elements; ++i)
        items.push_back(box(g, 40, i == 1 ? 20 : 30)); // one short element: cells are 40 x 30
    g.setSize(tc.groupWidth, 200);
    g.validateNow();
    // ASSERT and not EXPECT, because the loop below indexes expected by the element's number.
    ASSERT_EQ(items.size(), tc.expected.size());
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->x(), tc.expected[i].x) << tc.name << " element " << i;
        EXPECT_EQ(items[i]->y(), tc.expected[i].y) << tc.name << " element " << i;
    }
    EXPECT_EQ(l.actualColumnWidth(), tc.expectedCellWidth);
    // Rows are rounded up: 5 elements in 3 columns give (5 + 2) / 3 = 2.
    EXPECT_EQ(l.rowCount(), (tc.elements + l.columnCount() - 1) / l.columnCount());
}

// All cases share these sums: the short element sits at y = 2 + (30 - 20) / 2 = 7, and the second
// row at 2 + 30 + 5 = 37. In "width" the first x is 2 + (92 - 40) / 2 = 28, and the next cell
// starts at 2 + 92 + 10 = 104, giving 130. In "fit" 142 is left inside the padding: three columns
// need 140, four would need 190.
INSTANTIATE_TEST_SUITE_P(
    Grid, TilePositions,
    ::testing::Values(
        // 3 columns of 40 at gap 10 from padding 2; the short element is centred vertically.
        TileCase{"left",
                 3,
                 TileLayout::Justify::None,
                 Align::Start,
                 300,
                 5,
                 {{2, 2}, {52, 7}, {102, 2}, {2, 37}, {52, 37}},
                 40},
        // Justified by gap: (300 - 4 - 3 * 40) / 2 = 88 between the cells.
        TileCase{"gap",
                 3,
                 TileLayout::Justify::UsingGap,
                 Align::Start,
                 300,
                 4,
                 {{2, 2}, {130, 7}, {258, 2}, {2, 37}},
                 40},
        // Justified by width: cells (296 - 20) / 3 = 92 wide, elements centred in them.
        TileCase{"width",
                 3,
                 TileLayout::Justify::UsingSize,
                 Align::Center,
                 300,
                 4,
                 {{28, 2}, {130, 7}, {232, 2}, {28, 37}},
                 92},
        // No requested count: as many 40-wide columns as fit in 146 (three).
        TileCase{"fit",
                 -1,
                 TileLayout::Justify::None,
                 Align::Start,
                 146,
                 4,
                 {{2, 2}, {52, 7}, {102, 2}, {2, 37}},
                 40}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TileLayout, MeasuresTheGrid) {
    TileGroup g;
    g.tileLayout().requestedColumnCount = 2;
    g.tileLayout().horizontalGap = 4;
    g.tileLayout().verticalGap = 6;
    for (int i = 0; i < 3; ++i)
        box(g, 10, 20);
    g.validateNow();
    // No size is set, so the group measures its grid: 10 + 4 + 10 wide and, with three elements in
    // two rows, 20 + 6 + 20 high.
    EXPECT_EQ(g.measuredWidth(), 24);
    EXPECT_EQ(g.measuredHeight(), 46);
}

TEST(HorizontalLayout, PercentSharesWhatIsLeftAndAlignsAcross) {
    HGroup g;
    auto& l = g.horizontalLayout();
    l.gap = 10;
    l.verticalAlign = Align::Center;
    l.paddingLeft = 5;
    auto* a = box(g, 50, 20);
    auto* flex = g.addElement(std::make_unique<UIComponent>());
    // The only percent element, so it gets all the width left after padding, fixed elements and
    // both gaps: 100. It starts at 5 + 50 + 10 = 65, and the last box at 65 + 100 + 10 = 175.
    flex->setPercentWidth(100);
    flex->setExplicitHeight(10);
    auto* c = box(g, 30, 40);
    g.setSize(205, 40);
    g.validateNow();
    EXPECT_EQ(a->x(), 5);
    EXPECT_EQ(a->y(), 10);
    EXPECT_EQ(flex->x(), 65);
    EXPECT_EQ(flex->width(), 205 - 5 - 50 - 30 - 20);
    EXPECT_EQ(flex->y(), 15);
    EXPECT_EQ(c->x(), 175);
    EXPECT_EQ(g.contentWidth(), 205);
}

TEST(VerticalLayout, MeasuresAndCentresTheColumn) {
    VGroup g;
    g.verticalLayout().gap = 4;
    g.verticalLayout().horizontalAlign = Align::Center;
    g.verticalLayout().verticalAlign = Align::End;
    auto* a = box(g, 20, 10);
    auto* b = box(g, 40, 10);
    g.validateNow();
    // The column is as wide as its widest element and 10 + 4 + 10 = 24 high. In the 60 x 100 box
    // below, aligning to the end starts it at 100 - 24 = 76.
    EXPECT_EQ(g.measuredWidth(), 40);
    EXPECT_EQ(g.measuredHeight(), 24);
    g.setSize(60, 100);
    g.validateNow();
    EXPECT_EQ(a->x(), 20);
    EXPECT_EQ(a->y(), 76);
    EXPECT_EQ(b->x(), 10);
    EXPECT_EQ(b->y(), 90);
}

TEST(HorizontalLayout, MirroredElementLandsInItsSlot) {
    HGroup g;
    g.horizontalLayout().gap = 0;
    box(g, 50, 10);
    auto* m = box(g, 30, 10);
    // The first box fills 0 to 50, so this one's slot runs from 50 to 80.
    m->setScaleX(-1);
    g.validateNow();
    // Drawn from x - 30 to x: its origin sits at the right edge of its slot.
    EXPECT_EQ(m->x(), 80);
}

TEST(BasicLayout, ConstraintsAndCentre) {
    Group g;
    auto* stretched = g.addElement(std::make_unique<UIComponent>());
    // Setting both sides fixes the width too: 200 - 10 - 20 = 170. The other box has one
    // constraint per axis, so it keeps its size and only moves.
    stretched->left = 10;
    stretched->right = 20;
    stretched->setExplicitHeight(5);
    auto* centred = box(g, 40, 40);
    centred->horizontalCenter = 0;
    centred->bottom = 0;
    g.setSize(200, 100);
    g.validateNow();
    EXPECT_EQ(stretched->x(), 10);
    EXPECT_EQ(stretched->width(), 170);
    EXPECT_EQ(centred->x(), 80);
    EXPECT_EQ(centred->y(), 60);
}

TEST(Layout, ScrollDeltaBringsAnElementIntoView) {
    HGroup g;
    g.horizontalLayout().gap = 0;
    for (int i = 0; i < 5; ++i)
        box(g, 100, 50);
    g.setSize(150, 50);
    g.validateNow();
    auto& l = g.layout();
    // An empty result means no scrolling is needed; element 0 spans 0 to 100 of a view 150 wide.
    EXPECT_FALSE(l.getScrollPositionDeltaToElement(0)) << "already in view";
    auto d = l.getScrollPositionDeltaToElement(3);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->x, 250); // right edge 400 to the view's right edge 150
    EXPECT_EQ(d->y, 0);
    g.setHorizontalScrollPosition(320);
    d = l.getScrollPositionDeltaToElement(1);
    ASSERT_TRUE(d);
    // Element 1 starts at 100, left of the view's new edge at 320, so the delta aligns left edges:
    // 100 - 320.
    EXPECT_EQ(d->x, -220);
    EXPECT_FALSE(l.getScrollPositionDeltaToElement(7)) << "no such element";
}

} // namespace
