/*
 * Computes the outline of a pad's copper or drill from the pad's center and rotation, which the
 * caller passes in with each call. Hit tests and boxes treat a rounded shape as a segment with a
 * radius, from roundedAxis, and the others as polygons, from corners. SVG export uses a polygon
 * for octagons alone and a turned rectangle for the rest. A hole adds a repair on reading, after
 * its fields are in.
 */
#include "model/elements/BasicShape.h"

#include "base/TextFormat.h"
#include "model/geometry/CoordListHelper.h"
#include "model/geometry/GeometricHelper.h"
#include "model/geometry/MathLogic.h"
#include "model/geometry/SegmentGeometricHelper.h"
#include "model/json/StoredFields.h"
#include "model/svg/SvgFragment.h"

namespace lumetra {
namespace {

/// 2 + √2: cutting this share of its side off each corner of a square leaves a regular octagon.
constexpr float OCTAGON_CUT_DIVISOR = 3.4142137f;

} // namespace

PositionableBasicShape::PositionableBasicShape(PCBLayer layer, float width, float height, ShapeType shape,
                                               float rotationOffset)
    : PositionableBasicShape(layer, {}, width, height, shape, rotationOffset) {}

PositionableBasicShape::PositionableBasicShape(PCBLayer layer, MetricCoord offset, float width, float height,
                                               ShapeType shape, float rotationOffset)
    : BasicShape{width, height, shape, layer}, offset(offset), rotationOffset(rotationOffset) {}

// Both mirrors negate the angle, as the shapes are symmetric about their own axes. 30 becomes 330,
// and fmod turns the 360 that comes from 0 back into 0.
void PositionableBasicShape::mirrorVertical() {
    rotationOffset = std::fmod(360 - rotationOffset, 360.0f);
    offset.y = -offset.y;
}

void PositionableBasicShape::mirrorHorizontal() {
    rotationOffset = std::fmod(360 - rotationOffset, 360.0f);
    offset.x = -offset.x;
}

LinePrimitive PositionableBasicShape::roundedAxis(MetricCoord parentCenter, float parentRotation) const {
    const MetricCoord center = parentCenter.add(offset);
    // Equal sides make a circle, whose segment is a single point.
    if (MathLogic::isEqual(width, height))
        return {center, center};
    // A 3 by 1 shape reaches 1 to each side of the center; with a radius of 0.5 around both ends
    // it is 3 long again.
    const float reach = std::abs(width - height) / 2;
    const MetricCoord half = width > height ? MetricCoord{reach, 0} : MetricCoord{0, reach};
    const float angle = parentRotation + rotationOffset;
    return {center.add(half).rotateAroundCenterPoint(center, angle),
            center.minus(half).rotateAroundCenterPoint(center, angle)};
}

CoordList PositionableBasicShape::corners(MetricCoord parentCenter, float parentRotation) const {
    const float x = width / 2;
    const float y = height / 2;
    // A square of side 2 loses 0.586 at each corner, so the straight edges and the cuts both
    // measure 0.828. Using the shorter side keeps the cuts of an oblong from meeting.
    const float k = std::min(width, height) / OCTAGON_CUT_DIVISOR;
    CoordList points;
    if (shape == ShapeType::Rectangular)
        points = {{-x, y}, {x, y}, {x, -y}, {-x, -y}};
    else if (shape == ShapeType::Octagonal)
        points = {{-x, y - k}, {k - x, y}, {x - k, y}, {x, y - k}, {x, k - y}, {x - k, -y}, {k - x, -y}, {-x, k - y}};

    const MetricCoord center = parentCenter.add(offset);
    for (MetricCoord& point : points)
        point = center.add(point).rotateAroundCenterPoint(center, parentRotation + rotationOffset);
    return points;
}

bool PositionableBasicShape::contains(MetricCoord parentCenter, float parentRotation, MetricCoord touchPoint) const {
    // corners is empty for a rounded shape, so the shape is tested first.
    if (shape != ShapeType::Rounded)
        return GeometricHelper::IsPointInPolygon(touchPoint, corners(parentCenter, parentRotation));
    const auto [start, end] = roundedAxis(parentCenter, parentRotation);
    return SegmentGeometricHelper::getDistanceToSegment(touchPoint, start, end) < roundedRadius();
}

ContainerRectangle PositionableBasicShape::containerRectangle(MetricCoord parentCenter, float parentRotation) const {
    if (shape != ShapeType::Rounded)
        return CoordListHelper::ContainerRectangle(0, corners(parentCenter, parentRotation));
    // The segment is already turned, so widening its box by the radius fits the shape at any
    // angle.
    const auto [start, end] = roundedAxis(parentCenter, parentRotation);
    return ContainerRectangle(start, end).grow(roundedRadius());
}

QString PositionableBasicShape::toSvg(const ExporterConfig& config, MetricCoord parentCenter,
                                      float parentRotation) const {
    const std::optional<QString> color = SvgFragment::colorOf(layer, config);
    if (!color)
        return {};
    if (shape == ShapeType::Octagonal)
        return SvgFragment::filledPolyline(corners(parentCenter, parentRotation), {}, *color);
    // A renderer clamps the longer radius to half the side, which makes the ends half circles.
    QString radii;
    if (shape == ShapeType::Rounded) {
        const bool isFlat = height < width;
        // For 3 by 1 this writes 0.5 and 3, and the 3 is cut to 0.5, half the height.
        radii = formatText(R"(rx="{0}" ry="{1}")", isFlat ? height / 2 : height, isFlat ? width : width / 2);
    }
    const MetricCoord center = parentCenter.add(offset);
    // The rectangle is placed as if unturned; the transform then turns it about its own center,
    // not the origin.
    return formatText(R"svg(<rect x="{0}" y="{1}" width="{2}" height="{3}" style="fill:{4}" )svg"
                      R"svg(transform=" rotate({5}, {6}, {7})" {8}/>)svg",
                      center.x - width / 2, center.y - height / 2, width, height, *color,
                      parentRotation + rotationOffset, center.x, center.y, radii);
}

bool PositionableBasicShape::storedGeometry(StoredFields& fields) {
    const bool hasOffset = fields.add("_offset", offset);
    fields.add("_rotationOffset", rotationOffset);
    fields.add("_width", width);
    fields.add("_height", height);
    fields.add("_shape", shape);
    return hasOffset;
}

void PositionableBasicShape::storedFields(StoredFields& fields) {
    storedGeometry(fields);
    fields.required("_layer", layer);
}

Hole::Hole(MetricCoord offset, float width, float height, ShapeType shape, float rotation)
    : PositionableBasicShape(PCBLayer::DRILLING, offset, width, height, shape, rotation) {}

void Hole::repair() {
    // Each side is mended alone: 0 by 0.8 becomes 0.6 by 0.8.
    for (float* side : {&width, &height}) {
        if (*side == 0)
            *side = DEFAULT_DIAMETER;
    }
    layer = PCBLayer::HOLES;
}

QString Hole::ToString() const {
    return formatText("_width: {0}, _height: {1}, _offset: {2}, _layer: {3}", width, height, offset.ToString(),
                      layer.ToString());
}

void Hole::storedFields(StoredFields& fields) {
    const bool hasOffset = storedGeometry(fields);
    // Read before the repair, whose layer would otherwise be overwritten by the stored one.
    fields.add("_layer", layer);
    // A missing offset counts as damage even when both sides are sound, and then only the layer
    // changes. Writing never repairs.
    if (fields.isReading() && (!hasOffset || needReparation())) {
        repair();
        fields.reportRepair("repaired Hole object with new default values: " + ToString());
    }
}

} // namespace lumetra
