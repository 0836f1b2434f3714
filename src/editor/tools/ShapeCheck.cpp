#include "editor/tools/ShapeCheck.h"

#include "model/elements/TrackBasedObject.h"
#include "model/geometry/GeometricHelper.h"

#include <cmath>

namespace lumetra {
namespace {

/// In square millimetres; above what rounding leaves of an outline whose corners lie on one line.
constexpr double SMALLEST_AREA = 1e-4;

double areaOf(const CoordList& ring) {
    double twice = 0;
    for (size_t i = 1; i < ring.size(); ++i)
        twice += double(ring[i - 1].x) * ring[i].y - double(ring[i].x) * ring[i - 1].y;
    return std::abs(twice) / 2;
}

} // namespace

bool hasUsableShape(const TrackBasedObject& element) {
    if (element.kind() == ElementKind::Track)
        return std::ranges::any_of(element.coordList, [&](MetricCoord p) { return !p.isEqual(element.coordList[0]); });
    const CoordList ring = element.getCoordListForRender();
    return areaOf(ring) > SMALLEST_AREA && GeometricHelper::isPolygonSimple(ring);
}

} // namespace lumetra
