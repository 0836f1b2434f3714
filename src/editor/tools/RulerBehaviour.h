#pragma once

#include "editor/tools/BehaviourBase.h"

namespace lumetra {

/// Measures between two crosses; the click after that clears them. A finger clicks when it comes down and again when
/// it is lifted.
class RulerBehaviour final : public BehaviourBase {
public:
    void Activate(MetricCoord coord) override;
    void Deactivate() override;

    void MouseButtonDown(MetricCoord coord) override;
    void MouseMove(MetricCoord coord) override;

    void TouchDown(MetricCoord coord) override { MouseButtonDown(coord); }
    void TouchMove(MetricCoord coord) override { MouseMove(coord); }
    void TouchUp(MetricCoord coord) override { MouseButtonDown(coord); }
    void Cancel() override;

    QString getRelatedButtonName() const override { return "bt_ruler"; }
};

} // namespace lumetra
