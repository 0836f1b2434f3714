#include "model/geometry/ArcGeometricHelper.h"

#include "model/geometry/GeometricHelper.h"
#include "model/geometry/SegmentGeometricHelper.h"

namespace lumetra::ArcGeometricHelper {
namespace {

bool isNearChord(const Wire& wire, float reach, MetricCoord point) {
    return SegmentGeometricHelper::getDistanceToSegment(point, *wire.start, *wire.end) < reach;
}

/// Negative inside the wire's circle.
float distanceFromCircle(const Wire& wire, MetricCoord point) {
    return point.calculateDistance(*wire.calculateCircleCenter()) - wire.calculateCircleRadius();
}

CoordList pathOf(const Wire& wire) {
    CoordList path = wire.calculateMetricCoords();
    path.push_back(*wire.end);
    return path;
}

} // namespace

bool isPointInsideArc(const Wire& wire, float width, MetricCoord point) {
    if (!wire.isComplete())
        return false;
    const float reach = width / 2;
    if (GeometricHelper::isInsideCircle(*wire.start, reach, point) ||
        GeometricHelper::isInsideCircle(*wire.end, reach, point))
        return true;
    if (wire.angle == 0)
        return isNearChord(wire, reach, point);
    return std::abs(distanceFromCircle(wire, point)) <= reach &&
           SegmentGeometricHelper::isNearPath(point, pathOf(wire), reach);
}

bool isPointInsideFilledArc(const Wire& wire, float width, MetricCoord point) {
    if (!wire.isComplete())
        return false;
    const float reach = width / 2;
    if (isNearChord(wire, reach, point))
        return true;
    if (wire.angle == 0 || distanceFromCircle(wire, point) > reach)
        return false;
    const CoordList path = pathOf(wire);
    return SegmentGeometricHelper::isNearPath(point, path, reach) || GeometricHelper::IsPointInPolygon(point, path);
}

} // namespace lumetra::ArcGeometricHelper
