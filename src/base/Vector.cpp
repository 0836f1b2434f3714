/*
 * Holds the `Vector2` calculations that need the maths or text helpers.
 */
#include "base/Vector.h"

#include "base/TextFormat.h"

#include <QtMath>

namespace lumetra {

float Vector2::calculateDistance(Vector2 other) const {
    const double dx = x - other.x;
    const double dy = y - other.y;
    return float(std::sqrt(dx * dx + dy * dy));
}

float Vector2::CalculateAngleInDegree() const {
    // The quotient loses the direction: (1, 1) and (-1, -1) both give 45.
    return qRadiansToDegrees(std::atan(y / x));
}

QString Vector2::ToLogString() const {
    return formatText("({0:0.000} ; {1:0.000})", x, y);
}

} // namespace lumetra
