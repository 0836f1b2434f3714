#pragma once

#include "editor/tools/PlacementBehaviour.h"

namespace lumetra {

/// Draws a filled area corner by corner. The newest corner follows the pointer, and `Apply` places the outline.
class PolygonPlacementBehaviour final : public PlacementBehaviour {
public:
    PolygonPlacementBehaviour();

    /// Drops an outline that cannot be filled.
    bool Apply() override;

    void MouseButtonDown(MetricCoord coord) override;
    void MouseMove(MetricCoord coord) override;
    void Cancel() override;

private:
    void show();

    /// Without the closing point.
    CoordList m_corners;
    CoordList m_cornersAtPress;
};

} // namespace lumetra
