#pragma once

#include "editor/tools/PlacementBehaviour.h"

namespace lumetra {

/// Draws a rectangle from corner to corner. A release that spans no area keeps the first corner for the next press.
class RectanglePlacementBehaviour : public PlacementBehaviour {
public:
    RectanglePlacementBehaviour();

    void MouseButtonDown(MetricCoord coord) override;
    void MouseMove(MetricCoord coord) override;
    void MouseButtonUp(MetricCoord coord) override;
    void Cancel() override;

protected:
    using PlacementBehaviour::PlacementBehaviour;

private:
    bool spansArea(MetricCoord opposite) const;
    void stretchTo(MetricCoord opposite);

    std::optional<MetricCoord> m_firstCorner;
};

class FilledRectanglePlacementBehaviour final : public RectanglePlacementBehaviour {
public:
    FilledRectanglePlacementBehaviour();
};

} // namespace lumetra
