/*
 * Tests the pins of the sheet's parts against the legs of a wire, and orders pins by their
 * distance from a point.
 */
#include "schematic/tools/SchematicWireHelper.h"

#include "model/elements/PCBElement.h"
#include "model/geometry/SegmentGeometricHelper.h"
#include "model/store/PCBElementsHolder.h"

namespace lumetra::SchematicWireHelper {

PinList getAffectedPinsBetweenTwoPoints(MetricCoord start, MetricCoord end) {
    // A pin counts when it is nearer to the leg than this: one at 0.3 is found, one at 0.5 is not.
    constexpr float reach = 0.4f;
    PinList pins;
    for (const ElementPtr& part : PCBElementsHolder::Instance().getSchematicElements()) {
        for (const Pin& pin : part->schSymbol->pins) {
            if (SegmentGeometricHelper::getDistanceToSegment(pin.getAbsolutePosition(*part), start, end) < reach)
                pins.emplace_back(part.get(), pin);
        }
    }
    return pins;
}

PinList getRelevantPins(MetricCoord start, MetricCoord middle, MetricCoord end) {
    PinList pins = getAffectedPinsBetweenTwoPoints(start, middle);
    std::ranges::move(getAffectedPinsBetweenTwoPoints(middle, end), std::back_inserter(pins));
    return pins;
}

// Reversing before a stable sort puts the later of two equally near pins first: A, B, C at
// distances 2, 1, 1 become C, B, A. A pin without a position counts as distance 0 and so comes to
// the front.
PinList sortPinsAccordingToDistanceFromPoint(PinList pins, MetricCoord point) {
    std::ranges::reverse(pins);
    std::ranges::stable_sort(pins, {}, [point](const PinSelectionHolder& pin) {
        return pin.getPinPosition().value_or(point).calculateDistance(point);
    });
    return pins;
}

} // namespace lumetra::SchematicWireHelper
