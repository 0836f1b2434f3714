#pragma once

#include "model/elements/BaseElement.h"
#include "model/elements/Symbol.h"

namespace lumetra {

/// The side of an element that stands on the schematic sheet. Coordinates are millimetres on the sheet.
class SchematicElement : public BaseElement {
public:
    struct PinLabel {
        enum class Alignment { Left, Center, Right };

        MetricCoord anchor;
        Alignment alignment = Alignment::Center;
    };

    static constexpr float DEFAULT_VALUE = 2;
    /// How near to a line, a pin or a junction a touch must be.
    static constexpr float TOUCH_DISTANCE = 1;
    /// The sheet's grid in millimetres, on which symbols stand and wires bend.
    static constexpr float SHEET_RASTER_SIZE = 1;

    std::optional<QString> schName;
    std::optional<QString> schDescription;
    std::optional<QString> schPackaging;
    std::optional<QString> schManufacturer;
    std::optional<Symbol> schSymbol;
    std::optional<MetricCoord> schPosition;
    bool schMirrored = false;
    float schRotation = 0;
    /// In the base unit; negative for none.
    float schValueOfElement = DEFAULT_VALUE;
    std::optional<QString> schUnit;

    /// `schPosition`, or the origin.
    MetricCoord sheetPosition() const { return schPosition.value_or(MetricCoord()); }

    virtual bool schematicElementContains(MetricCoord coord) const;
    /// Whether all lines of the symbol are inside; its pins do not count.
    bool isInsideSchematicElement(const ContainerRectangle& ctr) const;

    std::optional<MetricCoord> getPinLocation(int pinNumber) const;
    /// Null when there is none.
    const Pin* getPinUnderPosition(MetricCoord coord) const;
    std::optional<PinLabel> getPinTextLocationAndAlignment(int pinNumber) const;

    /// As in "4.7kΩ"; empty without a value or a unit.
    QString toDisplayString(QStringView format) const;
    QString getScaledValueAsString(QStringView format) const;
    QString getScaledUnit() const;
    float getScaledValueAsFloat() const;

    /// The store's top-level tracks on each pin in turn, so a wire between two of its own pins is listed twice.
    virtual TrackList getConnectedWires() const;

    /// Leaves the wires where they are; does nothing without a `schPosition`.
    void schematicMoveWithOffset(MetricCoord offsetVector);
    /// These two take the wires along.
    void rotateElementAroundCenterPoint(float rotationInDegree);
    void mirrorElement();

    /// Gives `newElement` all the fields above, with the same pin uuids.
    void applySchematicElementValuesToNewElement(SchematicElement& newElement) const;
    /// Back to the values of a new element.
    void resetSchematicValues();

    void storedFields(StoredFields& fields) override;

private:
    friend class PCBElement;

    SchematicElement() = default;
    PCBElement& asElement();
};

} // namespace lumetra
