/*
 * Edits, simplifies, hit-tests and draws a track, which has two separate point lists. The copper
 * methods work on coordList, the last two on schematicCoordList, and neither list is derived from
 * the other here. Changes to the copper are wrapped in an ElementEdit, directly or through
 * setPoints.
 */
#include "model/elements/Track.h"

#include "model/geometry/GeometricHelper.h"
#include "model/geometry/SegmentGeometricHelper.h"
#include "model/store/PcbEditorSettings.h"
#include "model/svg/SvgFragment.h"

namespace lumetra {

std::shared_ptr<Track> Track::makePrototype() {
    return std::make_shared<Track>(0.8f, PcbEditorSettings::Instance().ActiveLayer());
}

void Track::modifyStartCoordTo(MetricCoord dest) {
    if (coordList.empty())
        return;
    const ElementEdit edit(*this);
    coordList.front() = dest;
}

void Track::modifyEndCoordTo(MetricCoord dest) {
    if (coordList.empty())
        return;
    const ElementEdit edit(*this);
    coordList.back() = dest;
}

bool Track::simplify() {
    const size_t count = coordList.size();
    // Without an inner point there is nothing to drop, so even two equal points stay as they are.
    if (count < 3)
        return false;
    const CoordList distinct = pointsWithoutRepeats();
    CoordList kept{distinct.front()};
    for (size_t i = 1; i + 1 < distinct.size(); ++i) {
        // The neighbours come from the list before thinning, not from the kept points, so dropping
        // one point does not affect the test of the next. A point goes only if both tests agree.
        if (GeometricHelper::isTriangle(distinct[i - 1], distinct[i], distinct[i + 1]) ||
            !GeometricHelper::needSimplify(distinct[i - 1], distinct[i], distinct[i + 1]))
            kept.push_back(distinct[i]);
    }
    // If all points are equal, distinct holds just one, which is pushed as front and as back: the
    // track still ends up with two points.
    kept.push_back(distinct.back());
    setPoints(std::move(kept));
    return coordList.size() != count;
}

bool Track::contains(MetricCoord coord) const {
    // A track on a hidden layer cannot be hit.
    return layer.visible() && SegmentGeometricHelper::isNearPath(coord, coordList, width / 2);
}

QString Track::toSvg(MetricCoord offset, const ExporterConfig& config) const {
    const std::optional<QString> color = SvgFragment::colorOf(layer, config);
    return color ? SvgFragment::strokedPolyline(coordList, offset, *color, width) : QString();
}

std::vector<Vector3> Track::GetPointListAsVector3forRendering() const {
    const float depth = (isSelected() ? PCBLayer::SELECTION : layer).renderingZDepth();
    std::vector<Vector3> points;
    for (const MetricCoord point : coordList)
        points.push_back(point.AsVector2().setZ(depth));
    return points;
}

bool Track::schematicWireContains(MetricCoord coord) const {
    return SegmentGeometricHelper::isNearPath(coord, schematicCoordList, WIRE_TOOL_DISTANCE);
}

MetricCoord Track::getClosestPointOnClosestWire(MetricCoord coord) const {
    MetricCoord closest;
    for (size_t i = 1; i < schematicCoordList.size(); ++i) {
        const MetricCoord point =
            SegmentGeometricHelper::getClosestPoint(coord, schematicCoordList[i - 1], schematicCoordList[i]);
        // The first leg's point is taken without comparison. Otherwise the default value of
        // closest would compete as if it were on the route, and could win for a coord near it.
        closest = i == 1 ? point : coord.chooseNearest(point, closest);
    }
    return closest;
}

} // namespace lumetra
