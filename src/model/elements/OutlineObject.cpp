#include "model/elements/OutlineObject.h"

#include "model/geometry/CoordListHelper.h"
#include "model/geometry/GeometricHelper.h"
#include "model/geometry/SegmentGeometricHelper.h"
#include "model/svg/SvgFragment.h"

namespace lumetra {

bool OutlineObject::contains(MetricCoord coord) const {
    if (!layer.visible() || coordList.empty())
        return false;
    return SegmentGeometricHelper::isNearPath(coord, getCoordListForRender(), width / 2) ||
           (isFilled() && GeometricHelper::IsPointInPolygon(coord, coordList));
}

std::optional<ContainerRectangle> OutlineObject::containerRectangle() const {
    return CoordListHelper::ContainerRectangle(isFilled() ? 0 : width / 2, coordList);
}

QString OutlineObject::toSvg(MetricCoord offset, const ExporterConfig& config) const {
    const auto color = SvgFragment::colorOf(layer, config);
    if (!color || coordList.empty())
        return {};
    return (isFilled() ? SvgFragment::filledPolyline(coordList, offset, *color) : QString()) +
           SvgFragment::strokedPolyline(getCoordListForRender(), offset, *color, width);
}

std::vector<Vector3> OutlineObject::GetPointListAsVector3forRendering() const {
    const float depth = (isSelected() && !isFilled() ? PCBLayer::SELECTION : layer).renderingZDepth();
    std::vector<Vector3> points;
    for (const MetricCoord point : getCoordListForRender())
        points.push_back(point.AsVector2().setZ(depth));
    return points;
}

} // namespace lumetra
