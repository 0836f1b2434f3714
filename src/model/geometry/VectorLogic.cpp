/*
 * Distances and rotations of plane vectors; the degree version converts its angle and leaves the
 * work to the radian one.
 */
#include "model/geometry/VectorLogic.h"

#include "model/geometry/MathLogic.h"

namespace lumetra::VectorLogic {

float GetDistance(Vector2 a, Vector2 b) {
    // Squaring in double keeps large differences from overflowing the float range.
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    return float(std::sqrt(dx * dx + dy * dy));
}

Vector2 RotateAroundPointWithDegree(Vector2 center, Vector2 point, float deg) {
    return RotateAroundPointWithRadian(center, point, MathLogic::DegreeToRadians(deg));
}

Vector2 RotateAroundPointWithRadian(Vector2 center, Vector2 point, float rad) {
    // Returning early gives back the exact point, without rounding from moving it to the centre
    // and back.
    if (MathLogic::isEqual(0, rad))
        return point;
    const auto cos = float(std::cos(double(rad)));
    const auto sin = float(std::sin(double(rad)));
    const auto [dx, dy] = point.Minus(center);
    // A quarter turn of (1,0) around the origin gives (0,1).
    return {dx * cos - dy * sin + center.x, dy * cos + dx * sin + center.y};
}

} // namespace lumetra::VectorLogic
