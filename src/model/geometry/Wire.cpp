/*
 * Derives the geometry of an arc from its two ends and its signed sweep. The circle's centre is
 * not stored but computed anew on each call, and radius, points and bounds all build on it. While
 * an end is missing there is no centre, and each of them returns its empty result.
 */
#include "model/geometry/Wire.h"

#include "base/NumberText.h"
#include "model/geometry/CoordListHelper.h"
#include "model/geometry/GeometricHelper.h"
#include "model/geometry/MathLogic.h"
#include "model/json/StoredFields.h"

namespace lumetra {
namespace {

constexpr int STEPS = 90;
/// In degrees. Below it, the rounding error of the far centre is larger than the bulge.
constexpr float SMALLEST_BULGING_ANGLE = 0.05f;

} // namespace

std::optional<MetricCoord> Wire::calculateCircleCenter() const {
    if (!isComplete())
        return std::nullopt;
    const MetricCoord middle = start->getMiddlePoint(*end);
    const MetricCoord halfChord = end->minus(middle);
    // The centre lies on the chord's perpendicular bisector, at half the chord times this tangent.
    // From (0,0) to (2,0) with 90 degrees the tangent is 1 and the centre (1,1); with -90 it is -1
    // and the centre (1,-1). At 180 it is the middle of the chord.
    const double tangent = std::tan((180 - angle) * 0.5 * MathLogic::RADIANS_PER_DEGREE);
    return middle.add(MetricCoord{-halfChord.y, halfChord.x}.multiply(float(tangent)));
}

float Wire::calculateCircleRadius() const {
    const auto center = calculateCircleCenter();
    return center ? start->calculateDistance(*center) : 0;
}

// Half the chord times the tangent of a quarter of the sweep, which needs no centre and so stays
// accurate for nearly straight arcs. A chord of 2 with 90 degrees gives about 0.414.
float Wire::bulge() const {
    const float sweep = std::abs(angle);
    return sweep < 360 ? getDiagonalLength() / 2 * std::tan(MathLogic::DegreeToRadians(sweep / 4)) : 0;
}

CoordList Wire::calculateMetricCoords() const {
    const auto center = calculateCircleCenter();
    if (!center)
        return {};
    CoordList points(STEPS);
    // A sweep of 180 degrees gives steps of 2, so the last point is at 178.
    for (int i = 0; i < STEPS; ++i)
        points[i] = start->rotateAroundCenterPoint(*center, angle / STEPS * float(i));
    return points;
}

std::optional<ContainerRectangle> Wire::bounds() const {
    const auto center = calculateCircleCenter();
    if (!center)
        return std::nullopt;
    CoordList points{*start, *end};
    if (std::abs(angle) >= SMALLEST_BULGING_ANGLE) {
        // The angle at which the arc begins when it is followed counter-clockwise; with a negative
        // sweep that is its end.
        const float firstAngle = GeometricHelper::getAngleForCirclePointInDegree(*center, angle > 0 ? *start : *end);
        const MetricCoord rightmost = center->add({calculateCircleRadius(), 0});
        for (const float direction : {0.0f, 90.0f, 180.0f, 270.0f}) {
            // Only where the arc passes an axis direction can it reach beyond its ends. From (0,0)
            // to (2,0) with 90 degrees it begins at 225; 270 lies 45 further on and adds the
            // lowest point, while the other three lie outside the sweep.
            if (MathLogic::NormalizeAngleInDegree(direction - firstAngle) < std::abs(angle))
                points.push_back(rightmost.rotateAroundCenterPoint(*center, direction));
        }
    }
    return CoordListHelper::ContainerRectangle(0, points);
}

std::vector<Vector3> Wire::GetPointListAsVector3forRendering(float Zdepth) const {
    if (!isComplete())
        return {};
    return {start->AsVector2().setZ(Zdepth), end->AsVector2().setZ(Zdepth)};
}

// A missing end leaves nothing after its label.
QString Wire::toString() const {
    const auto textOf = [](std::optional<MetricCoord> point) { return point ? point->toString() : QString(); };
    return "coord{ start:" + textOf(start) + "\n end:" + textOf(end) + "\n angle:" + NumberText::general(angle) + "}";
}

void Wire::storedFields(StoredFields& fields) {
    fields.required("start", start);
    fields.required("end", end);
    fields.add("angle", angle);
}

} // namespace lumetra
