#pragma once

#include "platform/display/Geometry.h"

#include <optional>
#include <vector>

namespace platform {

class DisplayObject;
class Group;

/// Alignment along one axis: Start is left or top, End right or bottom; Justify stretches to
/// the space there is.
enum class Align { Start, Center, End, Justify };

/// Sizes and places a group's elements. The group calls measure() in its size pass and
/// updateDisplayList() in its display pass; a layout also reports the content size (for
/// scrolling) and the scroll change that brings an element into view.
class LayoutBase {
public:
    virtual ~LayoutBase() = default;
    Group* target() const { return m_target; }
    void setTarget(Group* target) { m_target = target; }

    virtual void measure() = 0;
    virtual void updateDisplayList(double width, double height) = 0;

    /// The change of the target's scroll positions that shows the element fully (its leading
    /// edge when it is larger than the view); none when it is already in view or absent.
    std::optional<Point> getScrollPositionDeltaToElement(int index) const;

    double paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    void setPadding(double all) { paddingLeft = paddingRight = paddingTop = paddingBottom = all; }

protected:
    /// The target's elements that take part in layout.
    std::vector<DisplayObject*> elements() const;
    /// Tells the target its layout changed.
    void invalidate() const;

private:
    Group* m_target = nullptr;
};

/// Elements keep their positions (or follow their left/right/top/bottom/centre constraints);
/// percent sizes take a share of the group.
class BasicLayout : public LayoutBase {
public:
    void measure() override;
    void updateDisplayList(double width, double height) override;
};

/// Elements in a row (horizontal) or a column (vertical), `gap` apart. Percent sizes along the
/// line share what fixed elements leave; across it they take a share of the group, as does
/// Justify.
class LinearLayout : public LayoutBase {
public:
    explicit LinearLayout(bool horizontal) : m_horizontal(horizontal) {}
    void measure() override;
    void updateDisplayList(double width, double height) override;

    double gap = 6;
    Align horizontalAlign = Align::Start;
    Align verticalAlign = Align::Start;

private:
    bool m_horizontal;
};

class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(true) {}
};

class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(false) {}
};

/// Elements in equal cells, row by row. The cell is the largest element unless columnWidth /
/// rowHeight are given; the column count is requestedColumnCount, else what fits the width.
/// Columns (rows) can be justified to fill the width (height) by widening the gaps or the
/// cells. Each element is aligned inside its cell.
class TileLayout : public LayoutBase {
public:
    enum class Justify { None, UsingGap, UsingSize };

    void measure() override;
    void updateDisplayList(double width, double height) override;

    double horizontalGap = 6, verticalGap = 6;
    int requestedColumnCount = -1;
    int requestedRowCount = -1;
    std::optional<double> columnWidth, rowHeight;
    Justify columnAlign = Justify::None;
    Justify rowAlign = Justify::None;
    Align horizontalAlign = Align::Justify;
    Align verticalAlign = Align::Justify;

    /// After a layout: the grid used.
    int columnCount() const { return m_columns; }
    int rowCount() const { return m_rows; }
    double actualColumnWidth() const { return m_cellW; }
    double actualRowHeight() const { return m_cellH; }

private:
    void computeGrid(const std::vector<DisplayObject*>& items, std::optional<double> width,
                     std::optional<double> height);
    int m_columns = 0, m_rows = 0;
    double m_cellW = 0, m_cellH = 0, m_hGap = 0, m_vGap = 0;
};

} // namespace platform
