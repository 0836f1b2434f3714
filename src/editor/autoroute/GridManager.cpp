/*
 * Turns the board into cells of its raster, blocks those under the elements' boxes and hands the
 * result over for a path search.
 */
#include "editor/autoroute/GridManager.h"

#include "model/elements/Board.h"
#include "model/store/PCBElementsHolder.h"

#include <QRandomGenerator>

#include <cmath>

namespace lumetra {

std::optional<GridManager> GridManager::build() {
    const Board& board = Board::Instance();
    const float across = std::trunc(board.width / board.RasterSize());
    const float up = std::trunc(board.height / board.RasterSize());
    // The test is negated so that a NaN, as from 0 / 0, fails it too. It has to precede the casts
    // to int, which are undefined for values out of range.
    if (!(across >= 1 && up >= 1 && across * up <= MAX_CELLS))
        return {};

    GridManager manager(Grid(int(across), int(up)), board.RasterSize());
    for (const ElementPtr& element : PCBElementsHolder::Instance().getAllElementsExplodeGroups())
        manager.markTilesAsOccupied(*element);
    return manager;
}

void GridManager::markTilesAsOccupied(const PCBElement& element) {
    const auto box = element.containerRectangle();
    if (!box)
        return;
    // The clamp keeps the cast in range for a box far off the board. Both limits lie outside the
    // grid, whose indices run from 0 to at most `MAX_CELLS` - 1.
    const auto cell = [this](float length) { return int(std::clamp<float>(length / m_rasterSize, -1, MAX_CELLS)); };
    // A QRect made from two corners includes both: with a raster of 2, a box from 3 to 7 covers
    // cells 1 to 3.
    const QRect covered(QPoint(cell(box->left()), cell(box->bottom())), QPoint(cell(box->right()), cell(box->top())));
    m_grid.fill(covered, Grid::BLOCKED);
}

void GridManager::fillTilesWithRandomizedTEstData() {
    for (int y = 0; y < m_grid.height(); ++y) {
        for (int x = 0; x < m_grid.width(); ++x)
            m_grid.setCost({x, y}, QRandomGenerator::global()->bounded(10) < 7 ? Grid::FREE : Grid::BLOCKED);
    }
}

} // namespace lumetra
