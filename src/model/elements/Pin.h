#pragma once

#include "model/elements/ElementFwd.h"
#include "model/geometry/Primitives.h"
#include "model/layers/Color.h"

#include <optional>

namespace lumetra {

class SchematicElement;

/// How a pin is drawn, in the coordinates of its symbol.
struct SchematicRenderPin {
    static constexpr Color SchematicRenderPinLineColor{0.5f, 0.5f, 0.5f, 1};

    QString name;
    /// Where wires connect.
    MetricCoord position;
    float length = 0;
    float width = 0.05f;
    float rotation = 0;

    LinePrimitive stroke() const;
    /// Turns a horizontal pin round.
    void adjustRotationToMirroring();

    void storedFields(StoredFields& fields);
};

/// One pin of a symbol. Pads and wire ends hold copies of it, so only the uuid tells which pin is meant.
struct Pin {
    /// Without a uuid.
    Pin() = default;
    /// These give the pin a new uuid.
    explicit Pin(int pinNumber);
    Pin(int pinNumber, QString pinName, std::optional<SchematicRenderPin> schematicRenderPin = {});
    Pin(int pinNumber, const QString& pinName, MetricCoord position, float length, float width, float rotation);

    QString uuid;
    int pinNumber = 0;
    /// Not stored: show the name of the drawn pin.
    QString pinName;
    std::optional<SchematicRenderPin> schematicRenderPin;

    bool Equals(const Pin& other) const { return uuid == other.uuid; }
    Pin createCopy(bool generateUuid) const;

    /// Within the symbol.
    MetricCoord position() const { return schematicRenderPin ? schematicRenderPin->position : MetricCoord(); }
    /// On the sheet.
    MetricCoord getAbsolutePosition(const SchematicElement& element) const;

    QString ToString() const;
    void storedFields(StoredFields& fields);
};

} // namespace lumetra
