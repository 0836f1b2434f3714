#pragma once

#include "model/geometry/MetricCoord.h"

namespace lumetra {

struct LinePrimitive {
    MetricCoord Start;
    MetricCoord End;

    bool hasCommonEndOrStartPoint(const LinePrimitive& other) const;
    /// Exact, ends included; a segment without length intersects nothing.
    bool interSectsWith(const LinePrimitive& other) const;
};

struct TrianglePrimitive {
    MetricCoord P0;
    MetricCoord P1;
    MetricCoord P2;
};

struct CircleDataHolder {
    MetricCoord Center;
    float Radius = 0;
};

} // namespace lumetra
