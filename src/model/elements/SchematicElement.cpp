/*
 * Answers hit tests, pin lookups, label placement and value text for a part on the sheet, and
 * moves, turns, mirrors and copies it. The symbol's lines and pin strokes are held relative to the
 * element and already turned, so the hit tests add only `sheetPosition()`. Turning and mirroring
 * therefore change the symbol together with `schRotation` or `schMirrored`, and then let the wires
 * on its pins follow. Without a symbol, hit tests fail and pin queries find nothing.
 */
#include "model/elements/SchematicElement.h"

#include "model/elements/SchematicUnitHelper.h"
#include "model/elements/Track.h"
#include "model/geometry/SegmentGeometricHelper.h"
#include "model/json/StoredFields.h"
#include "model/store/PCBElementsHolder.h"

#include <cmath>

namespace lumetra {
namespace {

/// Between the inner end of a pin and its label.
constexpr float PIN_LABEL_GAP = 1.5f;

} // namespace

// The unchecked cast holds because the default constructor is private to this class and its friend
// `PCBElement`; a bare SchematicElement, as in `resetSchematicValues`, must never get here.
PCBElement& SchematicElement::asElement() {
    return static_cast<PCBElement&>(*this);
}

bool SchematicElement::schematicElementContains(MetricCoord coord) const {
    if (!schSymbol)
        return false;
    const auto isTouched = [&](LinePrimitive segment) {
        return SegmentGeometricHelper::getDistanceToSegment(coord, segment.Start.add(sheetPosition()),
                                                            segment.End.add(sheetPosition())) < TOUCH_DISTANCE;
    };
    const auto isOnLine = [&](const SchematicRenderLine& line) { return isTouched({line.start, line.end}); };
    const auto isOnPin = [&](const Pin& pin) {
        return pin.schematicRenderPin && isTouched(pin.schematicRenderPin->stroke());
    };
    return std::ranges::any_of(schSymbol->schematicRenderLines, isOnLine) ||
           std::ranges::any_of(schSymbol->pins, isOnPin);
}

bool SchematicElement::isInsideSchematicElement(const ContainerRectangle& ctr) const {
    // `all_of` is true for an empty range, so a symbol without lines would otherwise count as
    // inside every rectangle.
    if (!schSymbol || schSymbol->schematicRenderLines.empty())
        return false;
    return std::ranges::all_of(schSymbol->schematicRenderLines, [&](const SchematicRenderLine& line) {
        return ctr.Contains(line.start.add(sheetPosition())) && ctr.Contains(line.end.add(sheetPosition()));
    });
}

std::optional<MetricCoord> SchematicElement::getPinLocation(int pinNumber) const {
    const Pin* pin = schSymbol ? schSymbol->getPinByPinNumber(pinNumber) : nullptr;
    return pin ? std::optional(pin->getAbsolutePosition(*this)) : std::nullopt;
}

const Pin* SchematicElement::getPinUnderPosition(MetricCoord coord) const {
    if (!schSymbol)
        return nullptr;
    for (const Pin& pin : schSymbol->pins) {
        // The first pin in the symbol's order wins, not the nearest. The pointer leads into
        // `schSymbol` and lasts only as long as its pins stay in place.
        if (pin.getAbsolutePosition(*this).calculateDistance(coord) < TOUCH_DISTANCE)
            return &pin;
    }
    return nullptr;
}

std::optional<SchematicElement::PinLabel> SchematicElement::getPinTextLocationAndAlignment(int pinNumber) const {
    const Pin* pin = schSymbol ? schSymbol->getPinByPinNumber(pinNumber) : nullptr;
    if (!pin || !pin->schematicRenderPin)
        return std::nullopt;
    const MetricCoord point = pin->getAbsolutePosition(*this);
    // Rounding absorbs float drift, so 89.9999 counts as 90. `fmod` keeps the sign, so -90 stays
    // negative and gets the centred label, as does 45.
    const float turn = std::fmod(std::nearbyint(schRotation), 360.0f);
    if (turn < 0 || std::fmod(turn, 90.0f) != 0)
        return PinLabel{point, PinLabel::Alignment::Center};

    const bool isUpright = turn == 90 || turn == 270;
    const MetricCoord fromCenter = point.minus(schSymbol->center().add(sheetPosition()));
    const float side = isUpright ? fromCenter.y : fromCenter.x;
    const float length = pin->schematicRenderPin->length + PIN_LABEL_GAP;
    const MetricCoord step = isUpright ? MetricCoord{0, length} : MetricCoord{length, 0};
    // The label goes from the pin towards the centre: with a length of 2, a pin at x = 10 right of
    // the centre gets its anchor at 10 - 3.5 = 6.5. A pin level with the centre counts as right at
    // 0 and as left at 180, so its label changes sides with a half turn.
    if (turn < 180 ? side >= 0 : side > 0)
        return PinLabel{point.minus(step), PinLabel::Alignment::Right};
    return PinLabel{point.add(step), PinLabel::Alignment::Left};
}

QString SchematicElement::toDisplayString(QStringView format) const {
    // Zero is still a value and is shown. Number and prefix come from the same power of 1000, so
    // 0.0001 F gives 100 and µF.
    return schValueOfElement < 0 || !schUnit ? QString() : getScaledValueAsString(format) + getScaledUnit();
}

QString SchematicElement::getScaledValueAsString(QStringView format) const {
    return SchematicUnitHelper::getScaledValueAsString(schValueOfElement, schUnit, format);
}

QString SchematicElement::getScaledUnit() const {
    return SchematicUnitHelper::getScaledUnitWithPrefix(schValueOfElement, schUnit);
}

float SchematicElement::getScaledValueAsFloat() const {
    return SchematicUnitHelper::getScaledValueAsFloat(schValueOfElement, schUnit);
}

TrackList SchematicElement::getConnectedWires() const {
    TrackList wires;
    if (schSymbol) {
        for (const Pin& pin : schSymbol->pins)
            std::ranges::move(PCBElementsHolder::Instance().getWiresOnPin(pin.uuid), std::back_inserter(wires));
    }
    return wires;
}

void SchematicElement::schematicMoveWithOffset(MetricCoord offsetVector) {
    if (!schPosition)
        return;
    const ElementEdit edit(asElement());
    schPosition = schPosition->add(offsetVector);
}

void SchematicElement::rotateElementAroundCenterPoint(float rotationInDegree) {
    if (!schSymbol)
        return;
    const ElementEdit edit(asElement());
    // Reducing before adding keeps the angle from growing without end, but 270 + 90 is stored as
    // 360, so readers must reduce it again.
    schRotation = std::fmod(schRotation, 360.0f) + rotationInDegree;
    schSymbol->rotateSymbol(rotationInDegree);
    // Wires read their pin positions anew here, so the symbol must be turned first.
    for (const std::shared_ptr<Track>& wire : getConnectedWires())
        wire->refreshConnectedCoords();
}

void SchematicElement::mirrorElement() {
    if (!schSymbol)
        return;
    const ElementEdit edit(asElement());
    schMirrored = !schMirrored;
    schSymbol->mirrorSymbol();
    for (const std::shared_ptr<Track>& wire : getConnectedWires())
        wire->refreshConnectedCoords();
}

void SchematicElement::applySchematicElementValuesToNewElement(SchematicElement& newElement) const {
    const ElementEdit edit(newElement.asElement());
    // The assignment also copies the base fields, and with them the uuid; without this the target
    // would take on the source's identity.
    const QString ownUuid = newElement.uuid;
    newElement = *this;
    newElement.uuid = ownUuid;
}

void SchematicElement::resetSchematicValues() {
    // The symbol goes too, so `getConnectedWires` finds nothing afterwards.
    SchematicElement().applySchematicElementValuesToNewElement(*this);
}

void SchematicElement::storedFields(StoredFields& fields) {
    fields.add("schName", schName);
    fields.add("schDescription", schDescription);
    fields.add("schPackaging", schPackaging);
    fields.add("schManufacturer", schManufacturer);
    fields.add("schSymbol", schSymbol);
    fields.add("schPosition", schPosition);
    fields.add("schMirrored", schMirrored);
    fields.add("schRotation", schRotation);
    fields.add("schValueOfElement", schValueOfElement);
    fields.add("schUnit", schUnit);
    BaseElement::storedFields(fields);
}

} // namespace lumetra
