#include "model/elements/Pin.h"

#include "base/TextFormat.h"
#include "model/elements/SchematicElement.h"
#include "model/json/StoredFields.h"

#include <cmath>

namespace lumetra {

LinePrimitive SchematicRenderPin::stroke() const {
    return {position, position.add({length, 0}).rotateAroundCenterPoint(position, rotation)};
}

void SchematicRenderPin::adjustRotationToMirroring() {
    if (std::abs(std::fmod(rotation, 180.0f)) < 0.001f)
        rotation += 180;
}

void SchematicRenderPin::storedFields(StoredFields& fields) {
    fields.add("name", name);
    fields.add("position", position);
    fields.add("length", length);
    fields.add("width", width);
    fields.add("rotation", rotation);
}

Pin::Pin(int pinNumber) : Pin(pinNumber, QString::number(pinNumber)) {}

Pin::Pin(int pinNumber, QString pinName, std::optional<SchematicRenderPin> schematicRenderPin)
    : uuid(newGuid()), pinNumber(pinNumber), pinName(std::move(pinName)),
      schematicRenderPin(std::move(schematicRenderPin)) {}

Pin::Pin(int pinNumber, const QString& pinName, MetricCoord position, float length, float width, float rotation)
    : Pin(pinNumber, pinName, SchematicRenderPin{pinName, position, length, width, rotation}) {}

Pin Pin::createCopy(bool generateUuid) const {
    return generateUuid ? Pin(pinNumber, pinName, schematicRenderPin) : *this;
}

MetricCoord Pin::getAbsolutePosition(const SchematicElement& element) const {
    return position().add(element.sheetPosition());
}

QString Pin::ToString() const {
    return formatText("uuid: {0}, pinNumber: {1}, pinName: {2}", uuid, pinNumber, pinName);
}

void Pin::storedFields(StoredFields& fields) {
    fields.add("uuid", uuid);
    fields.add("pinNumber", pinNumber);
    fields.add("schematicRenderPin", schematicRenderPin);
}

} // namespace lumetra
