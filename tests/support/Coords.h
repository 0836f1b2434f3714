#pragma once

#include "model/geometry/ContainerRectangle.h"
#include "model/layers/PCBLayer.h"
#include "support/Printers.h"

namespace lumetra {

inline void PrintTo(MetricCoord point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(const ContainerRectangle& box, std::ostream* out) {
    *out << box.toString();
}

inline void PrintTo(PCBLayer layer, std::ostream* out) {
    *out << "layer " << layer.number();
}

} // namespace lumetra

/// Matchers for points and boxes, to a micrometre.
namespace lumetra::test {

inline bool coincide(MetricCoord a, MetricCoord b) {
    return a.calculateDistance(b) < 0.001f;
}

/// For a point or an optional one.
MATCHER_P2(IsAt, x, y, "") {
    const std::optional<MetricCoord> point = arg;
    return point && coincide(*point, {float(x), float(y)});
}

/// For a box or an optional one.
MATCHER_P4(Spans, minX, maxX, minY, maxY, "") {
    const std::optional<ContainerRectangle> box = arg;
    return box && coincide(box->Topleft(), {float(minX), float(maxY)}) &&
           coincide(box->BottomRight(), {float(maxX), float(minY)});
}

MATCHER(Coincides, "") {
    return coincide(std::get<0>(arg), std::get<1>(arg));
}

inline auto HasPoints(const CoordList& points) {
    return testing::Pointwise(Coincides(), points);
}

} // namespace lumetra::test
