#pragma once

#include "model/geometry/MetricCoord.h"

#include <cmath>

namespace lumetra {

/// An area that a point can be tested against.
class CollidableShape {
public:
    virtual ~CollidableShape() = default;
    virtual bool contains(MetricCoord point) const = 0;
};

/// Without its rim.
class CircleShape final : public CollidableShape {
public:
    CircleShape(MetricCoord center, float radius) : m_center(center), m_radius(radius) {}

    bool contains(MetricCoord point) const override { return m_center.calculateDistance(point) < m_radius; }

private:
    MetricCoord m_center;
    float m_radius;
};

/// With its edges.
class TriangleShape final : public CollidableShape {
public:
    TriangleShape(MetricCoord m0, MetricCoord m1, MetricCoord m2) : m_m0(m0), m_m1(m1), m_m2(m2) {}

    /// A point inside cuts the triangle into three that add up to it.
    bool contains(MetricCoord point) const override {
        constexpr double rounding = 1e-9;
        const double parts = area(m_m0, m_m1, point) + area(point, m_m0, m_m2) + area(m_m1, point, m_m2);
        return parts <= area(m_m0, m_m1, m_m2) + rounding;
    }

private:
    static double area(MetricCoord a, MetricCoord b, MetricCoord c) {
        return std::abs((double(b.x) - a.x) * (double(c.y) - a.y) - (double(c.x) - a.x) * (double(b.y) - a.y)) / 2;
    }

    MetricCoord m_m0;
    MetricCoord m_m1;
    MetricCoord m_m2;
};

/// Four corners in order.
class TetragonalShape final : public CollidableShape {
public:
    TetragonalShape(MetricCoord m0, MetricCoord m1, MetricCoord m2, MetricCoord m3)
        : m_firstHalf(m0, m1, m2), m_secondHalf(m0, m2, m3) {}

    bool contains(MetricCoord point) const override {
        return m_firstHalf.contains(point) || m_secondHalf.contains(point);
    }

private:
    TriangleShape m_firstHalf;
    TriangleShape m_secondHalf;
};

} // namespace lumetra
