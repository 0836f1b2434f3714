#pragma once

#include "editor/tools/PlacementBehaviour.h"

namespace lumetra {

/// Draws an arc by its chord and then its bend: three clicks, or a drag and a second touch. With the mouse the chord
/// stays for further arcs until `Apply`.
class ArcPlacemenetBehaviour : public PlacementBehaviour {
public:
    ArcPlacemenetBehaviour();

    /// Drops the arc in progress.
    bool Apply() override;

    void MouseButtonDown(MetricCoord coord) override;
    void MouseMove(MetricCoord coord) override;

    void TouchDown(MetricCoord coord) override;
    void TouchUp(MetricCoord coord) override;
    void Cancel() override;

protected:
    using PlacementBehaviour::PlacementBehaviour;

private:
    void fixEnd(MetricCoord coord);

    std::optional<MetricCoord> m_start;
    std::optional<MetricCoord> m_end;
};

class FilledArcPlacemenetBehaviour final : public ArcPlacemenetBehaviour {
public:
    FilledArcPlacemenetBehaviour();
};

} // namespace lumetra
