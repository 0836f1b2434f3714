#pragma once

#include "editor/autoroute/Grid.h"
#include "model/elements/ElementFwd.h"

#include <optional>

namespace lumetra {

/// The board as cells of its raster, in which the box of every element is blocked.
class GridManager {
public:
    /// The search and the logged picture run on the main thread.
    static constexpr int MAX_CELLS = 1'000'000;

    /// Nothing when the board has no whole cell, or more than `MAX_CELLS`.
    static std::optional<GridManager> build();

    const Grid& grid() const { return m_grid; }
    QPoint testGetStartPoint() const { return {0, 0}; }
    QPoint testGetEndPoint() const { return {m_grid.width() - 1, m_grid.height() - 1}; }

    /// Leaves seven cells in ten free.
    void fillTilesWithRandomizedTEstData();

private:
    GridManager(Grid grid, float rasterSize) : m_grid(std::move(grid)), m_rasterSize(rasterSize) {}

    void markTilesAsOccupied(const PCBElement& element);

    Grid m_grid;
    float m_rasterSize;
};

} // namespace lumetra
