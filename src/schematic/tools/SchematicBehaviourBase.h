#pragma once

#include "editor/tools/BehaviourBase.h"

namespace lumetra {

/// A tool of the sheet. It gets unsnapped points.
class SchematicBehaviourBase : public BehaviourBase {
public:
    static constexpr float SCHEMATIC_RASTER_SIZE = SchematicElement::SHEET_RASTER_SIZE;

    /// False when the tool has no use for it.
    virtual bool RightClick(MetricCoord) { return false; }

protected:
    static MetricCoord snapped(MetricCoord coord) { return coord.toRaster(SCHEMATIC_RASTER_SIZE); }
};

} // namespace lumetra
