#include "model/geometry/GeometricHelper.h"

#include "model/geometry/MathLogic.h"
#include "model/geometry/MetricCoordListHelper.h"

#include <numbers>

namespace lumetra::GeometricHelper {
namespace {

constexpr float SMALLEST_TRIANGLE_AREA = 0.0001f;
constexpr double SMALLEST_TURN_IN_RADIANS = 0.001;

/// The zero vector when the points coincide.
MetricCoord unitVector(MetricCoord from, MetricCoord to) {
    return from.isEqual(to) ? MetricCoord{} : to.minus(from).normalizedVector();
}

} // namespace

int orientation(MetricCoord p1, MetricCoord p2, MetricCoord p3) {
    const float turn = (p2.y - p1.y) * (p3.x - p2.x) - (p2.x - p1.x) * (p3.y - p2.y);
    if (MathLogic::isEqual(turn, 0))
        return 0;
    return turn > 0 ? 1 : -1;
}

bool isTriangle(MetricCoord p1, MetricCoord p2, MetricCoord p3) {
    return std::abs(p2.x * (p3.y - p1.y) + p1.x * (p2.y - p3.y) + p3.x * (p1.y - p2.y)) * 0.5f > SMALLEST_TRIANGLE_AREA;
}

bool needSimplify(MetricCoord a, MetricCoord b, MetricCoord c) {
    const double ux = b.x - a.x, uy = b.y - a.y;
    const double vx = c.x - b.x, vy = c.y - b.y;
    return std::abs(std::atan2(ux * vy - uy * vx, ux * vx + uy * vy)) < SMALLEST_TURN_IN_RADIANS;
}

bool IsPointInPolygon(MetricCoord point, std::span<const MetricCoord> polygon) {
    if (polygon.empty())
        return false;
    bool inside = false;
    MetricCoord previous = polygon.back();
    for (const MetricCoord vertex : polygon) {
        if ((point.y < previous.y) != (point.y < vertex.y) &&
            point.x - vertex.x < (previous.x - vertex.x) * (point.y - vertex.y) / (previous.y - vertex.y))
            inside = !inside;
        previous = vertex;
    }
    return inside;
}

bool isPolygonSimple(std::span<const MetricCoord> path) {
    for (size_t i = 1; i < path.size(); ++i) {
        const LinePrimitive segment{path[i - 1], path[i]};
        for (size_t j = i + 2; j < path.size(); ++j) {
            const LinePrimitive other{path[j - 1], path[j]};
            if (!segment.hasCommonEndOrStartPoint(other) && segment.interSectsWith(other))
                return false;
        }
    }
    return true;
}

CoordList GetOrderedCoordsForRect(CoordList corners) {
    std::ranges::stable_sort(corners, {}, &MetricCoord::x);
    auto [left, right] = MetricCoordListHelper::SplitAtHalf(corners);
    std::ranges::stable_sort(left, {}, &MetricCoord::y);
    std::ranges::stable_sort(right, {}, &MetricCoord::y);
    return {left.at(1), right.at(1), right.at(0), left.at(0)};
}

MetricCoord calculateTrackMiddlePoint(MetricCoord point1, MetricCoord point2) {
    const float dx = std::abs(point2.x - point1.x);
    const float dy = std::abs(point2.y - point1.y);
    const float straight = std::abs(dx - dy);
    if (dx > dy)
        return {point1.x + (point2.x > point1.x ? straight : -straight), point1.y};
    return {point1.x, point1.y + (point2.y > point1.y ? straight : -straight)};
}

std::array<Vector3, 2> getLineCoordListByEndPoints(MetricCoord start, MetricCoord end, float depth,
                                                   float offsetFromEndPoints, bool offsetOnlyOnStart) {
    const MetricCoord inset = unitVector(start, end).multiply(offsetFromEndPoints);
    return {start.add(inset).AsVector2().setZ(depth),
            (offsetOnlyOnStart ? end : end.minus(inset)).AsVector2().setZ(depth)};
}

TrianglePrimitive getArrowHeadTriangle(MetricCoord headcoord, MetricCoord otherCoord, float arrowLength,
                                       float arrowAngle) {
    const float flankLength = arrowLength / std::cos(MathLogic::DegreeToRadians(arrowAngle));
    const MetricCoord onShaft = headcoord.add(unitVector(headcoord, otherCoord).multiply(flankLength));
    return {onShaft.rotateAroundCenterPoint(headcoord, -arrowAngle), headcoord,
            onShaft.rotateAroundCenterPoint(headcoord, arrowAngle)};
}

bool isInsideCircle(MetricCoord center, float radius, MetricCoord point) {
    return center.calculateDistance(point) < radius;
}

float getAngleForCirclePointInDegree(MetricCoord center, MetricCoord point) {
    if (point == center)
        return 0;
    const auto [dx, dy] = point.minus(center);
    const double angle = std::atan2(double(dy), double(dx));
    return std::fmod(MathLogic::RadianToDegree(float(angle < 0 ? angle + 2 * std::numbers::pi : angle)), 360.0f);
}

float calculateSweepAngleInDegree(float start, float stop) {
    if (start == stop)
        return 360;
    return start < stop ? start - stop : -MathLogic::NormalizeAngleInDegree(stop + 360 - start);
}

CircleDataHolder CreateCircleFromThreePoint(MetricCoord p1, MetricCoord p2, MetricCoord p3) {
    const double a = 2 * (p1.x - p3.x);
    const double b = 2 * (p1.y - p3.y);
    if (std::abs(a) < 0.01 && std::abs(b) < 0.01) {
        const MetricCoord center = p1.getMiddlePoint(p2);
        return {center, center.calculateDistance(p1)};
    }
    const double f = 2 * (p2.x - p3.x);
    const double l = 2 * (p2.y - p3.y);
    const double g = (p1.y * p1.y - p3.y * p3.y) + (p1.x * p1.x - p3.x * p3.x);
    const double h = (p2.y * p2.y - p3.y * p3.y) + (p2.x * p2.x - p3.x * p3.x);
    const double cy = (a * h - f * g) / (a * l - f * b);
    const double cx = std::abs(a) > std::abs(f) ? (g - cy * b) / a : (h - cy * l) / f;
    return {{float(cx), float(cy)}, float(std::hypot(cx - p1.x, cy - p1.y))};
}

CoordList FindCircleCircleIntersections(MetricCoord c0, float r0, MetricCoord c1, float r1) {
    const float d = c0.calculateDistance(c1);
    if (d > r0 + r1 || d < std::abs(r0 - r1) || (MathLogic::isEqual(d, 0) && MathLogic::isEqual(r0, r1)))
        return {};
    const double k = (double(r0) * r0 - double(r1) * r1 + double(d) * d) / (2.0 * d);
    const double h = std::sqrt(std::max(0.0, double(r0) * r0 - k * k));
    const MetricCoord middle = c0.add(c1.minus(c0).multiply(float(k / d)));
    const MetricCoord aside = c1.calcualteNormalVector(c0).multiply(float(h / d));
    if (MathLogic::isEqual(d, r0 + r1))
        return {middle.add(aside)};
    return {middle.add(aside), middle.minus(aside)};
}

std::optional<MetricCoord> getStickyPointForArcPivot(MetricCoord m0, MetricCoord m1, MetricCoord nearbyCoord) {
    const auto [start, end] = orientation(m0, nearbyCoord, m1) < 0 ? std::pair(m0, m1) : std::pair(m1, m0);
    const float radius = start.calculateDistance(end) / MathLogic::Sqrt2;
    const CoordList centers = FindCircleCircleIntersections(start, radius, end, radius);
    if (centers.empty())
        return std::nullopt;
    const MetricCoord center = nearbyCoord.chooseFarthest(centers.front(), centers.back());
    const float sweep = std::fmod(
        getAngleForCirclePointInDegree(center, end) + 360 - getAngleForCirclePointInDegree(center, start), 360.0f);
    return start.rotateAroundCenterPoint(center, MathLogic::isEqual(sweep, 0) ? 180 : sweep / 2);
}

} // namespace lumetra::GeometricHelper
