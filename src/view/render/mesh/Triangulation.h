#pragma once

#include "model/geometry/MetricCoord.h"

#include <span>

namespace lumetra {

struct Triangulation {
    enum class FillRule { EvenOdd, NonZero };

    /// No two are equal.
    CoordList points;
    /// Three indices into `points` for each triangle, counter-clockwise.
    std::vector<quint32> triangles;
};

/// Fills closed contours, which may cross and contain each other. No triangles when they enclose nothing or hold a
/// point that is not finite.
Triangulation triangulate(std::span<const CoordList> contours,
                          Triangulation::FillRule rule = Triangulation::FillRule::EvenOdd);

} // namespace lumetra
