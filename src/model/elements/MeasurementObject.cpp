#include "model/elements/MeasurementObject.h"

#include "model/json/StoredFields.h"

namespace lumetra {

MeasurementObject::MeasurementObject(std::optional<MetricCoord> startCoord, std::optional<MetricCoord> endCoord,
                                     std::optional<MetricCoord> arrowStartCoord,
                                     std::optional<MetricCoord> arrowEndCoord, float arrowSize, float width,
                                     PCBLayer layer)
    : ElementOfKind(width, layer), startCoord(startCoord), endCoord(endCoord), arrowStartCoord(arrowStartCoord),
      arrowEndCoord(arrowEndCoord), arrowSize(arrowSize) {}

std::shared_ptr<MeasurementObject> MeasurementObject::makePrototype() {
    auto prototype = std::make_shared<MeasurementObject>();
    prototype->width = 0.04f;
    prototype->layer = PCBLayer::INFO;
    return prototype;
}

void MeasurementObject::transformPoints(const auto& transform) {
    const ElementEdit edit(*this);
    for (std::optional<MetricCoord>* point : {&startCoord, &endCoord, &arrowStartCoord, &arrowEndCoord}) {
        if (*point)
            *point = transform(**point);
    }
}

void MeasurementObject::moveWithOffset(MetricCoord offsetVector) {
    transformPoints([&](MetricCoord point) { return point.add(offsetVector); });
}

void MeasurementObject::mirrorVertical(MetricCoord centerCoord) {
    transformPoints([&](MetricCoord point) { return point.mirrorVertical(centerCoord.y); });
}

void MeasurementObject::mirrorHorizontal(MetricCoord centerCoord) {
    transformPoints([&](MetricCoord point) { return point.mirrorHorizontal(centerCoord.x); });
}

void MeasurementObject::rotate(MetricCoord centerCoord, float rotationAngle) {
    transformPoints([&](MetricCoord point) { return point.rotateAroundCenterPoint(centerCoord, rotationAngle); });
}

void MeasurementObject::snapToGrid() {
    if (startCoord)
        moveWithOffset(startCoord->offsetToRaster());
}

void MeasurementObject::storedFields(StoredFields& fields) {
    fields.add("startCoord", startCoord);
    fields.add("endCoord", endCoord);
    fields.add("arrowStartCoord", arrowStartCoord);
    fields.add("arrowEndCoord", arrowEndCoord);
    fields.add("arrowSize", arrowSize);
    fields.add("arrowHeadAngle", arrowHeadAngle);
    LineBasedObject::storedFields(fields);
}

void MeasurementObject::resetForCopy() {
    arrowHeadAngle = DEFAULT_ARROW_HEAD_ANGLE;
    resetSchematicValues();
}

} // namespace lumetra
