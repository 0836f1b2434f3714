/*
 * Plain float coordinates in two and three dimensions, all 0 by default. The operations change
 * neither operand but return a new value, so they can be chained.
 */
#pragma once

#include <QString>

namespace lumetra {

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    // Compares the floats exactly, without a tolerance.
    bool operator==(const Vector3&) const = default;

    Vector3 Add(Vector3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    Vector3 Minus(Vector3 other) const { return {x - other.x, y - other.y, z - other.z}; }
};

struct Vector2 {
    float x = 0;
    float y = 0;

    bool operator==(const Vector2&) const = default;

    Vector2 Add(Vector2 other) const { return {x + other.x, y + other.y}; }
    Vector2 Minus(Vector2 other) const { return {x - other.x, y - other.y}; }
    Vector2 multiply(float factor) const { return {x * factor, y * factor}; }
    // (0, 0) and (4, 2) give (2, 1).
    Vector2 getMiddlePoint(Vector2 other) const { return Add(other).multiply(0.5f); }
    // Changes nothing here, despite its name: it returns a `Vector3` with this x and y.
    Vector3 setZ(float z) const { return {x, y, z}; }

    float calculateDistance(Vector2 other) const;
    /// The slope of the line along this vector, from -90 to 90.
    float CalculateAngleInDegree() const;
    /// As in "(1.500 ; -2.000)".
    QString ToLogString() const;
};

} // namespace lumetra
