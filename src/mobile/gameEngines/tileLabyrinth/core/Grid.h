#pragma once

#include "mobile/gameEngines/tileLabyrinth/core/Geometry.h"
#include "mobile/gameEngines/tileLabyrinth/core/Tile.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace mobile {

/// The maze's cells, columns x rows, stored row after row. Positions outside the grid have no
/// cell, and every rectangle walk is clamped to the grid, so callers never range-check.
class Grid {
public:
    /// The cells a rectangle covers: columns [x0, x1) and rows [y0, y1), clamped to the grid.
    struct CellRange {
        std::int32_t x0 = 0, x1 = 0, y0 = 0, y1 = 0;
        bool contains(std::int32_t x, std::int32_t y) const {
            return x >= x0 && x < x1 && y >= y0 && y < y1;
        }
    };

    /// Negative sizes count as 0. The cells start empty (none); the world fills them.
    Grid(std::int32_t columns, std::int32_t rows);

    void done();
    Tile* getEl(std::int32_t x, std::int32_t y) const;
    void setEl(std::int32_t x, std::int32_t y, std::unique_ptr<Tile> tile);
    std::int32_t rows() const { return m_h; }
    std::int32_t cols() const { return m_w; }

    CellRange cellRange(const Rect& rect) const;

    /// fn(tile, value) -> value over the cells of rect, row by row from the top.
    template <class F, class V> V accumulateForEachInRect(const Rect& rect, F&& fn, V value) const {
        CellRange r = cellRange(rect);
        for (std::int32_t y = r.y0; y < r.y1; ++y)
            for (std::int32_t x = r.x0; x < r.x1; ++x)
                if (Tile* tile = getEl(x, y))
                    value = fn(*tile, value);
        return value;
    }

    /// As accumulateForEachInRect, over the cells of rect that minus does not cover.
    template <class F, class V>
    V accumulateForEachInRectDiff(const Rect& rect, const Rect& minus, F&& fn, V value) const {
        CellRange r = cellRange(rect);
        CellRange m = cellRange(minus);
        for (std::int32_t y = r.y0; y < r.y1; ++y)
            for (std::int32_t x = r.x0; x < r.x1; ++x)
                if (!m.contains(x, y))
                    if (Tile* tile = getEl(x, y))
                        value = fn(*tile, value);
        return value;
    }

    /// fn(tile) -> bool over the cells of rect; false at the first false, true otherwise (also
    /// over an empty range).
    template <class F> bool checkForEachInRect(const Rect& rect, F&& fn) const {
        CellRange r = cellRange(rect);
        for (std::int32_t y = r.y0; y < r.y1; ++y)
            for (std::int32_t x = r.x0; x < r.x1; ++x)
                if (Tile* tile = getEl(x, y); tile && !fn(*tile))
                    return false;
        return true;
    }

    template <class F>
    bool checkForEachInRectDiff(const Rect& rect, const Rect& minus, F&& fn) const {
        CellRange r = cellRange(rect);
        CellRange m = cellRange(minus);
        for (std::int32_t y = r.y0; y < r.y1; ++y)
            for (std::int32_t x = r.x0; x < r.x1; ++x)
                if (!m.contains(x, y))
                    if (Tile* tile = getEl(x, y); tile && !fn(*tile))
                        return false;
        return true;
    }

    bool isGridPoint(double x, double y) const;
    bool isGridRect(const Rect& rect) const;

private:
    std::int32_t m_w;
    std::int32_t m_h;
    std::vector<std::unique_ptr<Tile>> m_tiles;
};

} // namespace mobile
