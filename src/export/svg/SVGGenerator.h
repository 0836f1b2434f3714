#pragma once

#include "model/elements/ElementFwd.h"
#include "model/svg/ExporterConfig.h"

namespace lumetra {

/// The SVG document from which the server makes images and PDF files. Its user unit is the millimetre.
class SVGGenerator {
public:
    /// Takes the board's size and raster as they are now.
    SVGGenerator(ElementList elementList, const Board& board);

    /// The board alone, or for a PDF the sheet with its copies of the board.
    QString generate(const ExporterConfig& config) const;
    /// The width and the height of that document.
    MetricCoord documentSize(const ExporterConfig& config) const;

private:
    QString generateDefsTagForGrid(const ExporterConfig& config) const;
    QString generateBoardBackground(MetricCoord offset, const ExporterConfig& config) const;
    QString generateBoardElements(MetricCoord offset, const ExporterConfig& config) const;

    ElementList m_elementList;
    MetricCoord m_boardSize;
    float m_rasterSize;
};

} // namespace lumetra
