/*
 * Computes the sizes and positions of a group's elements for free, linear and tile arrangements.
 * In the size pass measure() derives the target's measured size from preferred sizes plus padding
 * and gaps; in the display pass updateDisplayList() gets the real size, sets each element through
 * LayoutElement and reports the content size. The two passes share no results: the element list,
 * and in a tile layout the grid too, is worked out again in each. Both use target() unchecked, so
 * a target must be set before they run.
 */
#include "platform/ui/Layouts.h"

#include "platform/ui/Group.h"
#include "platform/ui/LayoutElement.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Share of the free space that goes before an element. Justify counts as 0, like Start, since a
// stretched element leaves no space to divide.
double fraction(Align a) {
    return a == Align::Center ? 0.5 : a == Align::End ? 1.0 : 0.0;
}

/// The scroll change along one axis that brings [start, end) into [viewStart, viewEnd).
double deltaInto(double start, double end, double viewStart, double viewEnd) {
    if (start < viewStart)
        return start - viewStart;
    // The smaller change wins, so an element too large for the view stops at its leading edge. In
    // a view of 0 to 100, an element at 80 to 120 gives 20, while one at 50 to 300 gives 50 rather
    // than 200.
    if (end > viewEnd)
        return std::min(end - viewEnd, start - viewStart);
    return 0;
}
} // namespace

// Keeps the target's order but skips elements that are out of layout, so a position in this list
// may differ from the index for getElementAt().
std::vector<DisplayObject*> LayoutBase::elements() const {
    std::vector<DisplayObject*> out;
    if (!m_target)
        return out;
    for (int i = 0; i < m_target->numElements(); ++i)
        if (DisplayObject* e = m_target->getElementAt(i); LayoutElement::included(e))
            out.push_back(e);
    return out;
}

void LayoutBase::invalidate() const {
    if (m_target) {
        m_target->invalidateSize();
        m_target->invalidateDisplayList();
    }
}

// The index counts all elements of the target, including those left out of layout.
std::optional<Point> LayoutBase::getScrollPositionDeltaToElement(int index) const {
    if (!m_target || index < 0 || index >= m_target->numElements())
        return std::nullopt;
    Rect r = LayoutElement::bounds(m_target->getElementAt(index));
    // The view is the target's own size, starting at its scroll positions, so the result is a
    // change to add to them and not a new position.
    double hsp = m_target->horizontalScrollPosition(), vsp = m_target->verticalScrollPosition();
    Point d{deltaInto(r.left(), r.right(), hsp, hsp + m_target->width()),
            deltaInto(r.top(), r.bottom(), vsp, vsp + m_target->height())};
    if (d.x == 0 && d.y == 0)
        return std::nullopt;
    return d;
}

// Basic

void BasicLayout::measure() {
    // The group must reach as far as its furthest element. Constraints count as margins, and left
    // or top replaces the element's own position: left 10, preferred width 50 and right 5 need 65.
    double w = 0, h = 0, minW = 0, minH = 0;
    for (DisplayObject* e : elements()) {
        auto* c = dynamic_cast<UIComponent*>(e);
        double x = c && c->left ? *c->left : e->x();
        double y = c && c->top ? *c->top : e->y();
        double rx = c && c->right ? *c->right : 0, by = c && c->bottom ? *c->bottom : 0;
        w = std::max(w, x + LayoutElement::preferredWidth(e) + rx);
        h = std::max(h, y + LayoutElement::preferredHeight(e) + by);
        minW = std::max(minW, x + LayoutElement::minWidth(e) + rx);
        minH = std::max(minH, y + LayoutElement::minHeight(e) + by);
    }
    target()->setMeasuredSize(w + paddingLeft + paddingRight, h + paddingTop + paddingBottom);
    target()->setMeasuredMinSize(minW, minH);
}

void BasicLayout::updateDisplayList(double width, double height) {
    double cw = 0, ch = 0;
    double innerW = width - paddingLeft - paddingRight,
           innerH = height - paddingTop - paddingBottom;
    for (DisplayObject* e : elements()) {
        auto* c = dynamic_cast<UIComponent*>(e);
        // Plain display objects have no constraints and keep their place and size; they just
        // extend the content.
        if (!c) {
            Rect b = LayoutElement::bounds(e);
            cw = std::max(cw, b.right());
            ch = std::max(ch, b.bottom());
            continue;
        }
        double w = c->preferredBoundsWidth(), h = c->preferredBoundsHeight();
        // Opposite constraints together fix the size and win over a percentage, which wins over
        // the preferred size. With an inner width of 200, left 10 and right 20 give 170.
        if (c->left && c->right)
            w = innerW - *c->left - *c->right;
        else if (c->percentWidth())
            w = innerW * *c->percentWidth() / 100;
        if (c->top && c->bottom)
            h = innerH - *c->top - *c->bottom;
        else if (c->percentHeight())
            h = innerH * *c->percentHeight() / 100;
        // Constraints wider than the group would give a negative size.
        w = std::max(w, 0.0);
        h = std::max(h, 0.0);
        LayoutElement::setSize(c, w, h);
        // Read after resizing: on an axis without constraints the element stays where these bounds
        // put it.
        Rect b = LayoutElement::bounds(c);
        double x = b.x, y = b.y;
        // Left wins over right, and right over centre. The centre constraint is an offset from the
        // middle: inner width 200, width 50 and an offset of 10 give 85 plus the left padding.
        if (c->left)
            x = paddingLeft + *c->left;
        else if (c->right)
            x = paddingLeft + innerW - *c->right - w;
        else if (c->horizontalCenter)
            x = paddingLeft + (innerW - w) / 2 + *c->horizontalCenter;
        if (c->top)
            y = paddingTop + *c->top;
        else if (c->bottom)
            y = paddingTop + innerH - *c->bottom - h;
        else if (c->verticalCenter)
            y = paddingTop + (innerH - h) / 2 + *c->verticalCenter;
        LayoutElement::setPosition(c, x, y);
        cw = std::max(cw, x + w);
        ch = std::max(ch, y + h);
    }
    // The content is at least as large as the group, even when the elements fill just a part of
    // it.
    target()->setContentSize(std::max(cw, width), std::max(ch, height));
}

// Linear

void LinearLayout::measure() {
    // Sizes add up along the line (major) and the largest one counts across it (minor); the same
    // sums serve rows and columns.
    auto items = elements();
    double major = 0, minor = 0, minMajor = 0, minMinor = 0;
    for (DisplayObject* e : items) {
        double pw = LayoutElement::preferredWidth(e), ph = LayoutElement::preferredHeight(e);
        double mw = LayoutElement::minWidth(e), mh = LayoutElement::minHeight(e);
        major += m_horizontal ? pw : ph;
        minMajor += m_horizontal ? mw : mh;
        minor = std::max(minor, m_horizontal ? ph : pw);
        minMinor = std::max(minMinor, m_horizontal ? mh : mw);
    }
    // One gap fewer than there are elements. The empty case is split off because size() is
    // unsigned and size() - 1 would wrap to a huge number.
    double gaps = items.empty() ? 0 : gap * double(items.size() - 1);
    double padMajor = m_horizontal ? paddingLeft + paddingRight : paddingTop + paddingBottom;
    double padMinor = m_horizontal ? paddingTop + paddingBottom : paddingLeft + paddingRight;
    double w = major + gaps + padMajor, h = minor + padMinor;
    double mw = minMajor + gaps + padMajor, mh = minMinor + padMinor;
    // Up to here w and h mean major and minor, which in a column are height and width.
    if (!m_horizontal) {
        std::swap(w, h);
        std::swap(mw, mh);
    }
    target()->setMeasuredSize(w, h);
    target()->setMeasuredMinSize(mw, mh);
}

void LinearLayout::updateDisplayList(double width, double height) {
    auto items = elements();
    const double startMajor = m_horizontal ? paddingLeft : paddingTop;
    const double startMinor = m_horizontal ? paddingTop : paddingLeft;
    const double spaceMajor =
        (m_horizontal ? width - paddingLeft - paddingRight : height - paddingTop - paddingBottom);
    const double spaceMinor =
        (m_horizontal ? height - paddingTop - paddingBottom : width - paddingLeft - paddingRight);
    const Align alignMajor = m_horizontal ? horizontalAlign : verticalAlign;
    const Align alignMinor = m_horizontal ? verticalAlign : horizontalAlign;
    // Both helpers take the axis as "along the line or not". The comparison turns that into width
    // or height: along a row and across a column are both widths.
    auto pref = [&](DisplayObject* e, bool major) {
        bool w = major == m_horizontal;
        return w ? LayoutElement::preferredWidth(e) : LayoutElement::preferredHeight(e);
    };
    auto percent = [&](DisplayObject* e, bool major) {
        bool w = major == m_horizontal;
        return w ? LayoutElement::percentWidth(e) : LayoutElement::percentHeight(e);
    };

    // Along the line: fixed elements first, percent ones share what is left.
    double gaps = items.empty() ? 0 : gap * double(items.size() - 1);
    double fixed = 0, percentTotal = 0;
    for (DisplayObject* e : items) {
        if (auto p = percent(e, true))
            percentTotal += *p;
        else
            fixed += pref(e, true);
    }
    // When fixed elements and gaps already overfill the line, percent elements get 0 instead of a
    // negative size.
    double left = std::max(0.0, spaceMajor - gaps - fixed);
    // Percentages that exceed 100 in total are scaled down to fit: 50 and 100 with 300 left give
    // 100 and 200. A total below 100 is not scaled up, so a lone 50 takes half and the rest stays
    // free for alignment.
    double share = percentTotal > 0 ? std::min(1.0, 100.0 / percentTotal) : 1;
    std::vector<double> sizes;
    double used = gaps;
    for (DisplayObject* e : items) {
        double s = pref(e, true);
        if (auto p = percent(e, true))
            s = left * *p / 100 * share;
        sizes.push_back(std::max(0.0, s));
        used += sizes.back();
    }
    // The line is aligned as a block: with a space of 200 and 120 used, Center starts it 40 in.
    // Justify does not stretch along the line; it starts at the padding.
    double pos =
        startMajor +
        (alignMajor == Align::Justify ? 0 : std::round((spaceMajor - used) * fraction(alignMajor)));
    double extentMajor = 0, extentMinor = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        DisplayObject* e = items[i];
        double across = pref(e, false);
        // Across the line Justify overrides a percentage, which overrides the preferred size.
        if (alignMinor == Align::Justify)
            across = spaceMinor;
        else if (auto p = percent(e, false))
            across = spaceMinor * *p / 100;
        across = std::max(0.0, across);
        double offset = alignMinor == Align::Justify
                            ? 0
                            : std::round((spaceMinor - across) * fraction(alignMinor));
        if (m_horizontal) {
            LayoutElement::setSize(e, sizes[i], across);
            LayoutElement::setPosition(e, pos, startMinor + offset);
        } else {
            LayoutElement::setSize(e, across, sizes[i]);
            LayoutElement::setPosition(e, startMinor + offset, pos);
        }
        // Read back after placing, because plain display objects ignore setSize() and the content
        // must cover what they really occupy.
        Rect b = LayoutElement::bounds(e);
        extentMajor = std::max(extentMajor, m_horizontal ? b.right() : b.bottom());
        extentMinor = std::max(extentMinor, m_horizontal ? b.bottom() : b.right());
        pos += sizes[i] + gap;
    }
    // Positions already include the leading padding, so just the trailing one is added to the
    // extents.
    double endMajor = m_horizontal ? paddingRight : paddingBottom;
    double endMinor = m_horizontal ? paddingBottom : paddingRight;
    double cw = extentMajor + endMajor, ch = extentMinor + endMinor;
    if (!m_horizontal)
        std::swap(cw, ch);
    target()->setContentSize(cw, ch);
}

// Tile

void TileLayout::computeGrid(const std::vector<DisplayObject*>& items, std::optional<double> width,
                             std::optional<double> height) {
    // Width and height are those of the whole group, padding included; an absent one means not yet
    // known and skips the steps that depend on it.
    int n = int(items.size());
    m_cellW = 0;
    m_cellH = 0;
    for (DisplayObject* e : items) {
        m_cellW = std::max(m_cellW, LayoutElement::preferredWidth(e));
        m_cellH = std::max(m_cellH, LayoutElement::preferredHeight(e));
    }
    // A given cell size replaces the largest element's, even when it is smaller.
    if (columnWidth)
        m_cellW = *columnWidth;
    if (rowHeight)
        m_cellH = *rowHeight;
    m_hGap = horizontalGap;
    m_vGap = verticalGap;
    // The column count comes from the first that applies: the request, the width, the requested
    // rows, or a roughly square grid. One gap is added to the inner width since the last column
    // has none after it: 100 wide with cells of 20 and gaps of 6 is 106 / 26, so 4. Seven elements
    // in 3 rows need 3 columns, and with nothing to go by the rounded-up square root is 3 as well.
    if (requestedColumnCount > 0)
        m_columns = requestedColumnCount;
    else if (width && m_cellW + m_hGap > 0)
        m_columns =
            int(std::floor((*width - paddingLeft - paddingRight + m_hGap) / (m_cellW + m_hGap)));
    else if (requestedRowCount > 0)
        m_columns = (n + requestedRowCount - 1) / requestedRowCount;
    else
        m_columns = int(std::ceil(std::sqrt(double(n))));
    // A width too narrow for one cell, or an empty group, would give 0, and the column count is a
    // divisor below and in updateDisplayList().
    m_columns = std::max(1, m_columns);
    m_rows =
        requestedRowCount > 0 ? requestedRowCount : std::max(1, (n + m_columns - 1) / m_columns);
    // Justifying comes after the counts are fixed, so it never changes how many columns fit. For 3
    // columns in 200, UsingSize with gaps of 10 makes cells of 60; UsingGap with cells of 50 makes
    // gaps of 25. A single column has no gap to widen.
    if (width) {
        double inner = *width - paddingLeft - paddingRight;
        if (columnAlign == Justify::UsingSize)
            m_cellW = std::max(0.0, (inner - (m_columns - 1) * m_hGap) / m_columns);
        else if (columnAlign == Justify::UsingGap && m_columns > 1)
            m_hGap = (inner - m_columns * m_cellW) / (m_columns - 1);
    }
    // The same for rows. measure() passes no height, so there the rows keep their natural size and
    // gaps.
    if (height) {
        double inner = *height - paddingTop - paddingBottom;
        if (rowAlign == Justify::UsingSize)
            m_cellH = std::max(0.0, (inner - (m_rows - 1) * m_vGap) / m_rows);
        else if (rowAlign == Justify::UsingGap && m_rows > 1)
            m_vGap = (inner - m_rows * m_cellH) / (m_rows - 1);
    }
}

void TileLayout::measure() {
    auto items = elements();
    // An explicit width settles how the elements wrap, and through the row count also the measured
    // height. Without one the grid falls back to the requested counts or the square shape, and may
    // wrap differently once the real width is known.
    std::optional<double> width = target()->explicitWidth();
    computeGrid(items, width, std::nullopt);
    double w = m_columns * m_cellW + (m_columns - 1) * m_hGap + paddingLeft + paddingRight;
    double h = m_rows * m_cellH + (m_rows - 1) * m_vGap + paddingTop + paddingBottom;
    target()->setMeasuredSize(w, h);
    target()->setMeasuredMinSize(w, h);
}

void TileLayout::updateDisplayList(double width, double height) {
    auto items = elements();
    computeGrid(items, width, height);
    double cw = 0, ch = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        DisplayObject* e = items[i];
        // Cells fill row by row: with 3 columns, index 7 lands in column 1 of row 2, both counted
        // from 0.
        int col = int(i) % m_columns, row = int(i) / m_columns;
        double cellX = paddingLeft + col * (m_cellW + m_hGap);
        double cellY = paddingTop + row * (m_cellH + m_vGap);
        // The preferred size is cut down to the cell. Justify, the default on both axes, replaces
        // it with the full cell, and otherwise a percentage is taken of the cell, not of the
        // group.
        double w = std::min(LayoutElement::preferredWidth(e), m_cellW);
        double h = std::min(LayoutElement::preferredHeight(e), m_cellH);
        if (horizontalAlign == Align::Justify)
            w = m_cellW;
        else if (auto p = LayoutElement::percentWidth(e))
            w = m_cellW * *p / 100;
        if (verticalAlign == Align::Justify)
            h = m_cellH;
        else if (auto p = LayoutElement::percentHeight(e))
            h = m_cellH * *p / 100;
        LayoutElement::setSize(e, w, h);
        // Just the offset inside the cell is rounded here, so fractional cell widths do not add up
        // rounding errors from column to column.
        double x = cellX + std::round((m_cellW - w) * fraction(horizontalAlign));
        double y = cellY + std::round((m_cellH - h) * fraction(verticalAlign));
        LayoutElement::setPosition(e, x, y);
        // Whole cells count towards the content, even where the element inside is smaller.
        cw = std::max(cw, cellX + m_cellW);
        ch = std::max(ch, cellY + m_cellH);
    }
    target()->setContentSize(cw + paddingRight, ch + paddingBottom);
}

} // namespace platform
