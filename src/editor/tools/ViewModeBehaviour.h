#pragma once

#include "editor/tools/BehaviourBase.h"

namespace lumetra {

/// Pans with one pointer, in both editors. Two fingers zoom in every tool, so the view handles those.
class ViewModeBehaviour : public BehaviourBase {
public:
    void MouseButtonDown(MetricCoord coord) override { TouchDown(coord); }
    void MouseMove(MetricCoord coord) override { TouchMove(coord); }
    void MouseButtonUp(MetricCoord) override { Cancel(); }

    void TouchDown(MetricCoord coord) override;
    void TouchMove(MetricCoord coord) override;
    void TouchUp(MetricCoord) override { Cancel(); }

    void Cancel() override { m_dragOrigin.reset(); }

    QString getRelatedButtonName() const override { return "bt_zoom"; }

private:
    /// The point that stays under the finger.
    std::optional<MetricCoord> m_dragOrigin;
};

} // namespace lumetra
