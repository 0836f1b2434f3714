#pragma once

#include "model/geometry/MetricCoord.h"

namespace lumetra {

/// A sheet of a PDF export, in millimetres.
struct PDFPaper {
    enum class PaperOrientation { Portrait, Landscape };

    QString name;
    float width = 0;
    float height = 0;
    PaperOrientation paperOrientation = PaperOrientation::Portrait;

    bool operator==(const PDFPaper&) const = default;

    MetricCoord getCenter() const { return {width / 2, height / 2}; }
    /// The offsets of the board copies, column by column, centred on the sheet as a whole.
    CoordList getCoordinatesForMosaic(MetricCoord boardSize, int mosaicX, int mosaicY, float mosaicDistance) const;
};

} // namespace lumetra
