#pragma once

#include "base/Vector.h"

#include <QString>

#include <vector>

namespace lumetra {

class ContainerRectangle;

/// A point or a vector of the board plane in millimetres, with y upwards. Angles are in degrees, counter-clockwise.
struct MetricCoord {
    static constexpr float MmToMil = 39.370079f;

    float x = 0;
    float y = 0;

    /// Exact; `isEqual` is the comparison for geometry.
    bool operator==(const MetricCoord&) const = default;
    bool isEqual(MetricCoord other) const;

    static MetricCoord fromVector2(Vector2 v) { return {v.x, v.y}; }
    Vector2 AsVector2() const { return {x, y}; }

    [[nodiscard]] MetricCoord add(MetricCoord other) const { return {x + other.x, y + other.y}; }
    [[nodiscard]] MetricCoord minus(MetricCoord other) const { return {x - other.x, y - other.y}; }
    [[nodiscard]] MetricCoord multiply(float factor) const { return {x * factor, y * factor}; }
    [[nodiscard]] MetricCoord getMiddlePoint(MetricCoord other) const { return add(other).multiply(0.5f); }
    /// Across the horizontal line at `coordY`.
    [[nodiscard]] MetricCoord mirrorVertical(float coordY) const { return {x, y + (coordY - y) * 2}; }
    /// Across the vertical line at `coordX`.
    [[nodiscard]] MetricCoord mirrorHorizontal(float coordX) const { return {x + (coordX - x) * 2, y}; }
    [[nodiscard]] MetricCoord rotateAroundCenterPoint(MetricCoord center, float angle) const;
    void reset() { *this = {}; }

    /// The nearest point of the editor's raster; a tie goes to the even multiple.
    [[nodiscard]] MetricCoord toRaster() const;
    [[nodiscard]] MetricCoord toRaster(float rasterSizeInMM) const;
    /// The move that takes this point onto the editor's raster.
    [[nodiscard]] MetricCoord offsetToRaster() const { return toRaster().minus(*this); }

    float calculateDistance(MetricCoord other) const;
    float asVectorLength() const { return calculateDistance({}); }
    /// A tie gives `mc2`.
    MetricCoord chooseNearest(MetricCoord mc1, MetricCoord mc2) const;
    MetricCoord chooseFarthest(MetricCoord mc1, MetricCoord mc2) const;
    /// Strictly inside.
    bool isInside(const ContainerRectangle& rectangle) const;

    /// For these three, `m1` and `m2` must differ.
    float getDistanceFromLineDefinedByTwoPoints(MetricCoord m1, MetricCoord m2) const;
    /// Positive to the left of the direction from `m1` to `m2`.
    float getSignedDistanceFromLineDefinedByTwoPoints(MetricCoord m1, MetricCoord m2) const;
    /// From the foot of the perpendicular to this point.
    MetricCoord getNormalVectorLineDefinedByTwoPoints(MetricCoord m1, MetricCoord m2) const;

    /// Not for the zero vector.
    MetricCoord normalizedVector() const;
    MetricCoord calculateDirectionVector(MetricCoord v) const { return minus(v); }
    /// The direction from `v` to this point, turned clockwise by a right angle.
    MetricCoord calcualteNormalVector(MetricCoord v) const { return {y - v.y, v.x - x}; }
    /// From 0 to 180; not for zero vectors.
    float calculateAngleInDegreeWithScalarProduct(MetricCoord v) const;

    /// As in "coord{ x:1.50 y:2.00}".
    QString toString() const;
    /// As in "X: 1.5, Y: 2".
    QString ToString() const;
    /// In units of 0.0001 mm, as in "X0015000Y-0005000"; an arc's centre offset has "I" and "J".
    QString getAsGerberString(bool isArcOffset = false) const;
    /// In units of 0.001 mm, as in "X001500Y-000500".
    QString getAsExcellonString() const;
};

using CoordList = std::vector<MetricCoord>;

} // namespace lumetra
