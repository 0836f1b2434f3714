#pragma once

#include <QRect>

#include <vector>

namespace lumetra {

/// What it costs to enter each cell of a rectangle of cells.
class Grid {
public:
    static constexpr float BLOCKED = 0;
    static constexpr float FREE = 9;

    Grid(int width, int height) : m_width(width), m_height(height), m_tiles(size_t(width) * size_t(height), FREE) {}

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool contains(QPoint cell) const;

    float cost(QPoint cell) const { return m_tiles[indexOf(cell)]; }
    void setCost(QPoint cell, float cost) { m_tiles[indexOf(cell)] = cost; }
    /// Cells outside the grid are skipped.
    void fill(QRect cells, float cost);

    /// The cheapest path in horizontal and vertical steps, both ends included; empty when there is none.
    std::vector<QPoint> findPath(QPoint start, QPoint end) const;

private:
    size_t indexOf(QPoint cell) const { return size_t(cell.y()) * size_t(m_width) + size_t(cell.x()); }
    bool isWalkable(QPoint cell) const { return contains(cell) && cost(cell) != BLOCKED; }

    int m_width = 0;
    int m_height = 0;
    std::vector<float> m_tiles;
};

} // namespace lumetra
