/*
 * Carries up to four optional settings and hands the present ones to the board and the complexity
 * manager. The constructor and reset fill the values, applyToBoard pushes them out, and
 * storedFields passes them on for storage. The geometry, layer and SVG overrides throw, so code
 * that walks over mixed elements must not call them on this one.
 */
#include "model/elements/SettingsElement.h"

#include "model/elements/Board.h"
#include "model/elements/NotImplementedError.h"
#include "model/json/StoredFields.h"
#include "model/layers/ComplexityManager.h"
#include "model/store/PCBElementsHolder.h"

namespace lumetra {

SettingsElement::SettingsElement(std::optional<int> complexityLevel, std::optional<float> boardWidth,
                                 std::optional<float> boardHeight, std::optional<float> rasterSize)
    : complexityLevel(complexityLevel), boardWidth(boardWidth), boardHeight(boardHeight), rasterSize(rasterSize) {}

// Overwrites all four values, so an argument left empty clears the earlier value instead of
// keeping it. Returns the element itself, so calls can be chained.
SettingsElement& SettingsElement::reset(std::optional<int> newComplexityLevel, std::optional<float> newBoardWidth,
                                        std::optional<float> newBoardHeight, std::optional<float> newRasterSize) {
    complexityLevel = newComplexityLevel;
    boardWidth = newBoardWidth;
    boardHeight = newBoardHeight;
    rasterSize = newRasterSize;
    return *this;
}

void SettingsElement::applyToBoard() const {
    // Lives until the function returns and so spans the size, raster and complexity changes
    // together.
    const PCBElementsHolder::Batch batch;
    Board& board = Board::Instance();
    // setSize takes both sides, so an absent one is filled with the board's current value: a width
    // of 100 and no height on a 160 by 80 board gives setSize(100, 80).
    board.setSize(boardWidth.value_or(board.width), boardHeight.value_or(board.height));
    // Raster and level need no such fallback: when absent, their setters are not called.
    if (rasterSize)
        board.setRasterSize(*rasterSize);
    if (complexityLevel)
        ComplexityManager::Instance().setComplexityLevel({*complexityLevel});
}

void SettingsElement::moveWithOffset(MetricCoord) {
    throw NotImplementedError();
}

void SettingsElement::mirrorVertical(MetricCoord) {
    throw NotImplementedError();
}

void SettingsElement::mirrorHorizontal(MetricCoord) {
    throw NotImplementedError();
}

void SettingsElement::rotate(MetricCoord, float) {
    throw NotImplementedError();
}

std::optional<MetricCoord> SettingsElement::getRelevantCoordForSnapping() const {
    throw NotImplementedError();
}

bool SettingsElement::contains(MetricCoord) const {
    throw NotImplementedError();
}

std::optional<ContainerRectangle> SettingsElement::containerRectangle() const {
    throw NotImplementedError();
}

LayerList SettingsElement::getAffectedLayers() const {
    throw NotImplementedError();
}

QString SettingsElement::toSvg(MetricCoord, const ExporterConfig&) const {
    throw NotImplementedError();
}

void SettingsElement::storedFields(StoredFields& fields) {
    fields.add("complexityLevel", complexityLevel);
    fields.add("boardWidth", boardWidth);
    fields.add("boardHeight", boardHeight);
    fields.add("rasterSize", rasterSize);
    PCBElement::storedFields(fields);
}

} // namespace lumetra
