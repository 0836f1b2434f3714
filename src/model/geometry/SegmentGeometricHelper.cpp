/*
 * Measures how far a point is from a segment or an open path, by projecting it onto each segment
 * and clamping to the ends.
 */
#include "model/geometry/SegmentGeometricHelper.h"

#include <cmath>

namespace lumetra::SegmentGeometricHelper {

MetricCoord getClosestPoint(MetricCoord point, MetricCoord p1, MetricCoord p2) {
    const MetricCoord d = p2.minus(p1);
    const float squaredLength = d.y * d.y + d.x * d.x;
    // A segment without length would divide by zero below.
    if (squaredLength == 0)
        return p1;
    // The fraction of the way from p1 to the foot of the perpendicular: for (4,3) and the segment
    // (0,0)-(10,0) it is 40 / 100, which gives (4,0) and a distance of 3.
    const float t = (d.y * (point.y - p1.y) + d.x * (point.x - p1.x)) / squaredLength;
    if (t < 0)
        return p1;
    return t > 1 ? p2 : p1.add(d.multiply(t));
}

float getDistanceToSegment(MetricCoord point, MetricCoord p1, MetricCoord p2) {
    const auto [dx, dy] = point.minus(getClosestPoint(point, p1, p2));
    return std::sqrt(dx * dx + dy * dy);
}

// A path of fewer than two points is near nothing, and the last point is not joined to the first.
bool isNearPath(MetricCoord point, std::span<const MetricCoord> path, float distance) {
    for (size_t i = 1; i < path.size(); ++i) {
        if (getDistanceToSegment(point, path[i - 1], path[i]) < distance)
            return true;
    }
    return false;
}

} // namespace lumetra::SegmentGeometricHelper
