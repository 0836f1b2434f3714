#pragma once

#include "model/elements/PinSelectionHolder.h"

/// Finds the pins that the legs of a wire pass over.
namespace lumetra::SchematicWireHelper {

using PinList = std::vector<PinSelectionHolder>;

/// In drawing order.
PinList getAffectedPinsBetweenTwoPoints(MetricCoord start, MetricCoord end);
/// Those of both legs in turn, so a pin at the corner is listed twice.
PinList getRelevantPins(MetricCoord start, MetricCoord middle, MetricCoord end);
/// The nearest first; of two equally near, the later one.
PinList sortPinsAccordingToDistanceFromPoint(PinList pins, MetricCoord point);

} // namespace lumetra::SchematicWireHelper
