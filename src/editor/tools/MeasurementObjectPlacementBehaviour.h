#pragma once

#include "editor/tools/PlacementBehaviour.h"

namespace lumetra {

/// Measures with a dimension drawing between two clicks. The drawing is deleted again by the next measurement and by
/// leaving the tool. No button starts it.
class MeasurementObjectPlacementBehaviour final : public PlacementBehaviour {
public:
    MeasurementObjectPlacementBehaviour();

    void Deactivate() override;

    void MouseButtonDown(MetricCoord coord) override;
    void MouseMove(MetricCoord coord) override;

private:
    /// A measurement stays on the information layer.
    void takeActiveLayer() const override {}
    void deleteMeasurement();

    std::optional<MetricCoord> m_start;
    QString m_measurementUuid;
};

} // namespace lumetra
