#pragma once

#include "model/elements/ElementOfKind.h"
#include "model/elements/LineBasedObject.h"

namespace lumetra {

/// A dimension drawing. It is an annotation only: it cannot be hit, has no box and is not exported.
class MeasurementObject final
    : public ElementOfKind<MeasurementObject, LineBasedObject, ElementKind::MeasurementObject> {
public:
    static constexpr float DEFAULT_ARROW_HEAD_ANGLE = 15;

    MeasurementObject() = default;
    MeasurementObject(std::optional<MetricCoord> startCoord, std::optional<MetricCoord> endCoord,
                      std::optional<MetricCoord> arrowStartCoord, std::optional<MetricCoord> arrowEndCoord,
                      float arrowSize, float width, PCBLayer layer);
    static std::shared_ptr<MeasurementObject> makePrototype();

    /// The measured points and the ends of the dimension line. The tool sets them one after another.
    std::optional<MetricCoord> startCoord;
    std::optional<MetricCoord> endCoord;
    std::optional<MetricCoord> arrowStartCoord;
    std::optional<MetricCoord> arrowEndCoord;
    /// The length of an arrow head, and half its opening angle.
    float arrowSize = 0;
    float arrowHeadAngle = DEFAULT_ARROW_HEAD_ANGLE;

    void moveWithOffset(MetricCoord offsetVector) override;
    void mirrorVertical(MetricCoord centerCoord) override;
    void mirrorHorizontal(MetricCoord centerCoord) override;
    void rotate(MetricCoord centerCoord, float rotationAngle) override;
    void snapToGrid() override;

    void storedFields(StoredFields& fields) override;

protected:
    void resetForCopy() override;

private:
    void transformPoints(const auto& transform);
};

} // namespace lumetra
