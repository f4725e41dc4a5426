/*
 * Stores the cells in one row-major array and turns rectangles in cell units into clamped index
 * ranges. The walks in the header take their bounds from cellRange and fetch each cell through
 * getEl, so an oversized rectangle just visits fewer cells.
 */
#include "mobile/gameEngines/tileLabyrinth/core/Grid.h"

#include <algorithm>
#include <cmath>

namespace mobile {

Grid::Grid(std::int32_t columns, std::int32_t rows)
    : m_w(std::max(columns, 0)), m_h(std::max(rows, 0)) {
    m_tiles.resize(static_cast<size_t>(m_w) * static_cast<size_t>(m_h));
}

void Grid::done() {
    m_tiles.clear();
    m_w = 0;
    m_h = 0;
}

Tile* Grid::getEl(std::int32_t x, std::int32_t y) const {
    if (x < 0 || y < 0 || x >= m_w || y >= m_h)
        return nullptr;
    return m_tiles[static_cast<size_t>(x) + static_cast<size_t>(y) * m_w].get();
}

void Grid::setEl(std::int32_t x, std::int32_t y, std::unique_ptr<Tile> tile) {
    if (x < 0 || y < 0 || x >= m_w || y >= m_h)
        return;
    m_tiles[static_cast<size_t>(x) + static_cast<size_t>(y) * m_w] = std::move(tile);
}

namespace {
// Clamps before converting so that a huge or non-finite coordinate cannot overflow the int.
std::int32_t clampIndex(double v, std::int32_t lo, std::int32_t hi) {
    // Negated so that a value that is not a number ends up at lo.
    if (!(v > lo))
        return lo;
    if (!(v < hi))
        return hi;
    return static_cast<std::int32_t>(v);
}
} // namespace

// Partly covered cells count: left 1.5 and right 2.5 give x0 = 1 and x1 = 3, so columns 1 and 2.
Grid::CellRange Grid::cellRange(const Rect& rect) const {
    CellRange r;
    r.x0 = clampIndex(std::floor(rect.left()), 0, m_w);
    r.x1 = clampIndex(std::ceil(rect.right()), 0, m_w);
    r.y0 = clampIndex(std::floor(rect.top()), 0, m_h);
    r.y1 = clampIndex(std::ceil(rect.bottom()), 0, m_h);
    return r;
}

bool Grid::isGridPoint(double x, double y) const {
    return x >= 0 && x < m_w && y >= 0 && y < m_h;
}

// The right and bottom edges may equal the grid size, being exclusive, while the top left corner
// must lie inside a cell.
bool Grid::isGridRect(const Rect& rect) const {
    return isGridPoint(rect.left(), rect.top()) && rect.right() >= 0 && rect.right() <= m_w &&
           rect.bottom() >= 0 && rect.bottom() <= m_h;
}

} // namespace mobile
