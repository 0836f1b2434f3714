/*
 * Free functions on plane vectors: sums and differences forward to the vector's own methods, while
 * distance and rotation are implemented in the source file.
 */
#pragma once

#include "base/Vector.h"

namespace lumetra::VectorLogic {

inline Vector2 Add(Vector2 a, Vector2 b) {
    return a.Add(b);
}

inline Vector2 Subtract(Vector2 a, Vector2 b) {
    return a.Minus(b);
}

float GetDistance(Vector2 a, Vector2 b);

/// Counter-clockwise for a positive angle.
Vector2 RotateAroundPointWithDegree(Vector2 center, Vector2 point, float deg);
Vector2 RotateAroundPointWithRadian(Vector2 center, Vector2 point, float rad);

} // namespace lumetra::VectorLogic
