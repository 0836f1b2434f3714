#pragma once

#include "editor/tools/PlacementBehaviour.h"

namespace lumetra {

/// Lays a track as a chain of straight and 45-degree legs. It grows as a preview until `Apply`, or leaving the tool,
/// places it.
class TrackPlacementBehaviour final : public PlacementBehaviour {
public:
    TrackPlacementBehaviour();

    void Deactivate() override;
    bool Apply() override;
    void commitPendingWork() override { Apply(); }

    void MouseButtonDown(MetricCoord) override { extend(); }
    void MouseMove(MetricCoord coord) override;

    void TouchDown(MetricCoord coord) override;
    void TouchUp(MetricCoord) override { extend(); }
    void Cancel() override;

private:
    void extend();
    void show(CoordList points);

    /// The growing track, without the legs that follow the pointer.
    CoordList m_fixedPoints;
    /// Where the finger came down, while there is no fixed point.
    std::optional<MetricCoord> m_anchor;
};

} // namespace lumetra
