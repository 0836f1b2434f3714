/*
 * Moves, turns and mirrors an element that is held as one point and one angle. Each change opens
 * an `ElementEdit` before it writes and holds it until the method ends. The constructor and the
 * changes pass angles through `normalized`, so they may add or subtract freely.
 */
#include "model/elements/PositionablePcbElement.h"

#include "model/json/StoredFields.h"

#include <cmath>

namespace lumetra {
namespace {

// The inner remainder lies between -360 and 360, so adding 360 leaves nothing negative and the
// outer one brings it under 360: -90 gives 270, and 450 gives 90.
float normalized(float degrees) {
    return std::fmod(std::fmod(degrees, 360.0f) + 360, 360.0f);
}

} // namespace

PositionablePcbElement::PositionablePcbElement(MetricCoord position, float rotation)
    : position(position), rotation(normalized(rotation)) {}

void PositionablePcbElement::setRotation(float degrees) {
    const ElementEdit edit(*this);
    rotation = normalized(degrees);
}

void PositionablePcbElement::moveWithOffset(MetricCoord offsetVector) {
    const ElementEdit edit(*this);
    position = position.add(offsetVector);
}

void PositionablePcbElement::mirrorVertical(MetricCoord centerCoord) {
    const ElementEdit edit(*this);
    position = position.mirrorVertical(centerCoord.y);
    // An angle of 0 comes out as 360 here, which `normalized` turns back to 0.
    rotation = normalized(360 - rotation);
}

void PositionablePcbElement::mirrorHorizontal(MetricCoord centerCoord) {
    const ElementEdit edit(*this);
    position = position.mirrorHorizontal(centerCoord.x);
    rotation = normalized(360 - rotation);
}

void PositionablePcbElement::rotate(MetricCoord centerCoord, float rotationAngle) {
    const ElementEdit edit(*this);
    position = position.rotateAroundCenterPoint(centerCoord, rotationAngle);
    rotation = normalized(rotation + rotationAngle);
}

void PositionablePcbElement::snapToGrid() {
    const ElementEdit edit(*this);
    position = position.toRaster();
}

void PositionablePcbElement::storedFields(StoredFields& fields) {
    fields.required("_position", position);
    fields.add("_rotation", rotation);
    PCBElement::storedFields(fields);
}

} // namespace lumetra
