#pragma once

#include "model/geometry/Primitives.h"

#include <array>
#include <optional>
#include <span>

namespace lumetra::GeometricHelper {

/// The turn of the path through the three points: 1 clockwise, -1 counter-clockwise, 0 straight.
int orientation(MetricCoord p1, MetricCoord p2, MetricCoord p3);
bool isTriangle(MetricCoord p1, MetricCoord p2, MetricCoord p3);
/// Whether the path goes straight on at `b`.
bool needSimplify(MetricCoord a, MetricCoord b, MetricCoord c);

/// By the even-odd rule.
bool IsPointInPolygon(MetricCoord point, std::span<const MetricCoord> polygon);
/// False when two segments of the path that share no end cross. The path is closed only if it repeats its first point.
bool isPolygonSimple(std::span<const MetricCoord> path);
/// The four corners as top-left, top-right, bottom-right, bottom-left.
CoordList GetOrderedCoordsForRect(CoordList corners);

/// The bend of a track that runs straight from `point1` and then at 45 degrees to `point2`.
MetricCoord calculateTrackMiddlePoint(MetricCoord point1, MetricCoord point2);
/// The line, shortened at its start and, unless `offsetOnlyOnStart`, at its end.
std::array<Vector3, 2> getLineCoordListByEndPoints(MetricCoord start, MetricCoord end, float depth,
                                                   float offsetFromEndPoints = 0, bool offsetOnlyOnStart = false);
/// The arrow head at `headcoord` that points away from `otherCoord`; its tip is `P1`.
TrianglePrimitive getArrowHeadTriangle(MetricCoord headcoord, MetricCoord otherCoord, float arrowLength,
                                       float arrowAngle);

bool isInsideCircle(MetricCoord center, float radius, MetricCoord point);
/// From 0 to under 360.
float getAngleForCirclePointInDegree(MetricCoord center, MetricCoord point);
float calculateSweepAngleInDegree(float start, float stop);
CircleDataHolder CreateCircleFromThreePoint(MetricCoord p1, MetricCoord p2, MetricCoord p3);
/// None, one or two points.
CoordList FindCircleCircleIntersections(MetricCoord c0, float r0, MetricCoord c1, float r1);
/// The middle of the quarter circle from `m0` to `m1` that bulges towards `nearbyCoord`.
std::optional<MetricCoord> getStickyPointForArcPivot(MetricCoord m0, MetricCoord m1, MetricCoord nearbyCoord);

} // namespace lumetra::GeometricHelper
