#include "model/geometry/Wire.h"

#include "base/NumberText.h"
#include "model/geometry/MathLogic.h"

namespace lumetra {
namespace {

constexpr int STEPS = 90;

} // namespace

std::optional<MetricCoord> Wire::calculateCircleCenter() const {
    if (!isComplete())
        return std::nullopt;
    const MetricCoord middle = start->getMiddlePoint(*end);
    const MetricCoord halfChord = end->minus(middle);
    const double tangent = std::tan((180 - angle) * 0.5 * MathLogic::RADIANS_PER_DEGREE);
    return middle.add(MetricCoord{-halfChord.y, halfChord.x}.multiply(float(tangent)));
}

float Wire::calculateCircleRadius() const {
    const auto center = calculateCircleCenter();
    return center ? start->calculateDistance(*center) : 0;
}

CoordList Wire::calculateMetricCoords() const {
    const auto center = calculateCircleCenter();
    if (!center)
        return {};
    CoordList points(STEPS);
    for (int i = 0; i < STEPS; ++i)
        points[i] = start->rotateAroundCenterPoint(*center, angle / STEPS * float(i));
    return points;
}

std::vector<Vector3> Wire::GetPointListAsVector3forRendering(float Zdepth) const {
    if (!isComplete())
        return {};
    return {start->AsVector2().setZ(Zdepth), end->AsVector2().setZ(Zdepth)};
}

QString Wire::toString() const {
    const auto textOf = [](std::optional<MetricCoord> point) { return point ? point->toString() : QString(); };
    return "coord{ start:" + textOf(start) + "\n end:" + textOf(end) + "\n angle:" + NumberText::general(angle) + "}";
}

} // namespace lumetra
