#pragma once

#include "model/geometry/MetricCoord.h"

#include <span>

namespace lumetra::SegmentGeometricHelper {

/// The point of the segment from `p1` to `p2` that is closest to `point`.
MetricCoord getClosestPoint(MetricCoord point, MetricCoord p1, MetricCoord p2);
float getDistanceToSegment(MetricCoord point, MetricCoord p1, MetricCoord p2);

/// Whether a segment between two consecutive points of `path` is nearer to `point` than `distance`.
bool isNearPath(MetricCoord point, std::span<const MetricCoord> path, float distance);

} // namespace lumetra::SegmentGeometricHelper
