#pragma once

#include <cmath>

namespace lumetra::MathLogic {

/// The tolerance of every geometric equality.
inline constexpr float PCB_FLOAT_COMPARISON_PRECISION = 0.00001f;
inline constexpr float Sqrt2 = 1.4142135f;
inline constexpr float RADIANS_PER_DEGREE = 0.017453292f;

inline bool isEqual(float a, float b) {
    return std::abs(a - b) < PCB_FLOAT_COMPARISON_PRECISION;
}

/// 0 stays 0; every other angle comes to lie above 0 and up to 360, so that a full turn stays one.
inline float NormalizeAngleInDegree(float angle) {
    if (angle == 0)
        return 0;
    const float remainder = std::fmod(angle, 360.0f);
    return remainder <= 0 ? remainder + 360 : remainder;
}

constexpr float DegreeToRadians(float deg) {
    return deg * RADIANS_PER_DEGREE;
}

constexpr float RadianToDegree(float rad) {
    return rad / RADIANS_PER_DEGREE;
}

inline bool HasValue(double value) {
    return std::isfinite(value);
}

/// Also true for the infinities.
inline bool isNaN(float value) {
    return !std::isfinite(value);
}

} // namespace lumetra::MathLogic
