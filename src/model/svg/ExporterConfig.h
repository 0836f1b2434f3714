#pragma once

#include "base/RequestedExportType.h"
#include "model/layers/PCBLayer.h"
#include "model/svg/PDFPaper.h"

#include <optional>

namespace lumetra {

/// The options of one image or PDF export.
struct ExporterConfig {
    /// In the layers' colours over the raster, instead of black and white.
    bool colored = false;
    bool inverted = false;
    bool mirrored = false;
    /// A frame round each board copy of a PDF.
    bool outlined = false;
    /// Dots per inch.
    int resolution = 0;
    RequestedExportType type = RequestedExportType::PNG;
    /// Only these layers are drawn.
    LayerList activeLayers = {};

    /// The rest is for a PDF only: its sheet, the board copies across and down, and the gap between them.
    std::optional<PDFPaper> paperType = {};
    int mosaicX = 1;
    int mosaicY = 1;
    float mosaicDistance = 0;

    bool operator==(const ExporterConfig&) const = default;
};

} // namespace lumetra
