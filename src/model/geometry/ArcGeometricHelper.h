#pragma once

#include "model/geometry/Wire.h"

namespace lumetra::ArcGeometricHelper {

/// Whether the point lies on the wire drawn with that width and round ends.
bool isPointInsideArc(const Wire& wire, float width, MetricCoord point);
/// The same with the chord, and the area between the two.
bool isPointInsideFilledArc(const Wire& wire, float width, MetricCoord point);

} // namespace lumetra::ArcGeometricHelper
