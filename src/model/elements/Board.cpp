/*
 * Forwards much of a board's work to shared services: the store supplies the instance and is told
 * of size changes, and the editor settings hold the raster in use. The size and the stored raster
 * live in the board itself.
 */
#include "model/elements/Board.h"

#include "model/json/StoredFields.h"
#include "model/store/PCBElementsHolder.h"
#include "model/store/PcbEditorSettings.h"

#include <cmath>

namespace lumetra {

Board& Board::Instance() {
    return PCBElementsHolder::Instance().board();
}

Board::Board(QString id, float width, float height) : width(width), height(height) {
    uuid = std::move(id);
}

void Board::setSize(float newWidth, float newHeight) {
    // isnormal also turns down zero, NaN and infinity: asking an 80 by 50 board for 100 by NaN
    // gives 100 by 50.
    const auto usableOr = [](float side, float fallback) { return std::isnormal(side) && side > 0 ? side : fallback; };
    width = usableOr(newWidth, width);
    height = usableOr(newHeight, height);

    // The board is drawn even while the store does not list it.
    const PCBElementsHolder::Batch batch;
    PCBElementsHolder::Instance().markRestyled(*this);
    PCBElementsHolder::Instance().notifyRender();
}

float Board::RasterSize() const {
    return PcbEditorSettings::Instance().RasterSize();
}

void Board::setRasterSize(float size) {
    PcbEditorSettings::Instance().setRasterSize(size);
}

void Board::resetBoard() {
    // Set before setSize, which notifies, so that all defaults are in place by then.
    storedRasterSize = BOARD_DEFAULT_RASTER;
    complexityLevelId = BOARD_DEFAULT_COMPLEXITY;
    setSize(BOARD_DEFAULT_WIDTH, BOARD_DEFAULT_HEIGHT);
}

void Board::storedFields(StoredFields& fields) {
    fields.add("_width", width);
    fields.add("_height", height);
    fields.add("_rasterSize", storedRasterSize);
    fields.add("_layer", layer);
    PCBElement::storedFields(fields);
}

} // namespace lumetra
