#pragma once

#include "model/elements/PCBElement.h"

namespace lumetra {

/// An element that is placed by one point and an angle.
class PositionablePcbElement : public PCBElement {
public:
    MetricCoord position;
    /// From 0 to under 360; write it with `setRotation`.
    float rotation = 0;

    void setRotation(float degrees);

    void moveWithOffset(MetricCoord offsetVector) override;
    void mirrorVertical(MetricCoord centerCoord) override;
    void mirrorHorizontal(MetricCoord centerCoord) override;
    void rotate(MetricCoord centerCoord, float rotationAngle) override;
    void snapToGrid() override;
    std::optional<MetricCoord> getRelevantCoordForSnapping() const override { return position; }

    void storedFields(StoredFields& fields) override;

protected:
    PositionablePcbElement() = default;
    PositionablePcbElement(MetricCoord position, float rotation);
};

} // namespace lumetra
