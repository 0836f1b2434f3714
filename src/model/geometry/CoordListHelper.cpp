#include "model/geometry/CoordListHelper.h"

namespace lumetra::CoordListHelper {

CoordList moveWithOffset(MetricCoord offsetVector, CoordList points) {
    for (MetricCoord& point : points)
        point = point.add(offsetVector);
    return points;
}

CoordList modifyBreakPoint(MetricCoord offset, int breakpoint, CoordList points) {
    if (breakpoint >= 0 && breakpoint < std::ssize(points))
        points[breakpoint] = points[breakpoint].add(offset);
    return points;
}

CoordList mirrorVertical(MetricCoord centerCoord, CoordList points) {
    for (MetricCoord& point : points)
        point = point.mirrorVertical(centerCoord.y);
    return points;
}

CoordList mirrorHorizontal(MetricCoord centerCoord, CoordList points) {
    for (MetricCoord& point : points)
        point = point.mirrorHorizontal(centerCoord.x);
    return points;
}

CoordList rotate(MetricCoord centerCoord, float angle, CoordList points) {
    for (MetricCoord& point : points)
        point = point.rotateAroundCenterPoint(centerCoord, angle);
    return points;
}

CoordList snapToGrid(CoordList points) {
    if (points.empty())
        return points;
    const MetricCoord offset = points.front().offsetToRaster();
    return moveWithOffset(offset, std::move(points));
}

lumetra::ContainerRectangle ContainerRectangle(float offset, std::span<const MetricCoord> points) {
    if (points.empty())
        return {};
    MetricCoord lowest = points.front();
    MetricCoord highest = points.front();
    for (const MetricCoord point : points) {
        lowest = {std::min(lowest.x, point.x), std::min(lowest.y, point.y)};
        highest = {std::max(highest.x, point.x), std::max(highest.y, point.y)};
    }
    return lumetra::ContainerRectangle(lowest, highest).grow(offset);
}

CoordList convertVector2ListToMetricCoordList(std::span<const Vector2> vectors) {
    CoordList points(vectors.size());
    std::ranges::transform(vectors, points.begin(), MetricCoord::fromVector2);
    return points;
}

} // namespace lumetra::CoordListHelper
