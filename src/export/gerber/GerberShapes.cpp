#include "export/gerber/GerberShapes.h"

#include "export/gerber/Commands.h"
#include "model/geometry/MathLogic.h"

namespace lumetra::GerberShapes {
namespace {

using namespace Commands;

/// In millimetres: how far a drawn curve may lie from the true one.
constexpr float TOLERANCE = 0.001f;
constexpr float MOST_SEGMENTS = 1000;

QString select(const BaseAperture& aperture, ApertureDictionary& dictionary) {
    return getCommand_Select_Aperture(dictionary.addIfNew(aperture));
}

QString flash(const BaseAperture& aperture, MetricCoord position, ApertureDictionary& dictionary) {
    return lines(select(aperture, dictionary), getCommand_Move_Shutter_Flash(position));
}

QString asRegion(const QString& contour) {
    return lines(getCommand_RegionMode_On()) + contour + lines(getCommand_RegionMode_Off());
}

/// Equal ends give a full circle.
QString arcPath(MetricCoord start, MetricCoord end, MetricCoord center, bool clockwise) {
    return lines(getCommand_Move_Shutter_Closed(start), getCommand_setInterpolationMode_Multi_Quadrant_Mode(),
                 clockwise ? getCommand_setInterpolationMode_Clockwise()
                           : getCommand_setInterpolationMode_CounterClockwise(),
                 getCommand_CreateArc(end, center.minus(start)), getCommand_setInterpolationMode_Linear());
}

/// Points along the arc, worked out from its chord because a far centre is too inexact.
CoordList flatten(const Wire& wire) {
    const int segments = int(std::clamp(std::ceil(std::sqrt(wire.bulge() / TOLERANCE)), 1.0f, MOST_SEGMENTS));
    const auto halfSine = [](float angle) { return std::sin(MathLogic::DegreeToRadians(angle / 2)); };
    const MetricCoord chord = wire.end->minus(*wire.start);
    CoordList points{*wire.start};
    for (int i = 1; i < segments; ++i) {
        const float swept = wire.angle * float(i) / float(segments);
        const MetricCoord step = chord.multiply(halfSine(swept) / halfSine(wire.angle));
        points.push_back(wire.start->add(step.rotateAroundCenterPoint({}, (swept - wire.angle) / 2)));
    }
    points.push_back(*wire.end);
    return points;
}

QString pathOf(const Wire& wire) {
    if (wire.isStraight() || wire.calculateCircleRadius() > CoordinateConfig::LARGEST_NUMBER)
        return pathThrough(flatten(wire));
    return arcPath(*wire.start, *wire.end, *wire.calculateCircleCenter(), wire.angle < 0);
}

QString drawRoundedShape(MetricCoord position, float rotation, const PositionableBasicShape& shape, float offset,
                         ApertureDictionary& dictionary) {
    const CircleAperture pen(std::min(shape.width, shape.height) + offset);
    if (MathLogic::isEqual(shape.width, shape.height))
        return flash(pen, position.add(shape.offset), dictionary);
    const LinePrimitive axis = shape.roundedAxis(position, rotation);
    return lines(select(pen, dictionary)) + pathThrough({axis.Start, axis.End});
}

} // namespace

QString drawLineShape(float width, const CoordList& points, ApertureDictionary& dictionary) {
    if (points.empty())
        return {};
    QString code = lines(getCommand_Move_Shutter_Closed(points.front()), select(CircleAperture(width), dictionary));
    for (const MetricCoord point : points)
        code.append(getCommand_Move_Shutter_Open(point)).append(u'\n');
    return code;
}

QString drawRegion(CoordList outline) {
    if (outline.size() < 3)
        return {};
    if (const MetricCoord first = outline.front(); outline.back() != first)
        outline.push_back(first);
    return asRegion(pathThrough(outline));
}

QString drawCircleShape(float width, ApertureDictionary& dictionary, MetricCoord center, float radius, bool filled) {
    if (radius < TOLERANCE)
        return flash(CircleAperture(width), center, dictionary);
    const MetricCoord start = center.add({radius, 0});
    const QString rim = arcPath(start, start, center, false);
    return lines(select(CircleAperture(width), dictionary), getCommand_setInterpolationMode_Linear()) +
           (filled ? asRegion(rim) : QString()) + rim;
}

QString drawArcShape(float width, ApertureDictionary& dictionary, const Wire& wire, bool filled) {
    if (!wire.isComplete())
        return {};
    const QString pen = lines(select(CircleAperture(width), dictionary));
    const QString rim = pathOf(wire);
    if (!filled || wire.isStraight())
        return pen + rim;
    const QString ring = rim + lines(getCommand_Move_Shutter_Open(*wire.start));
    return pen + asRegion(ring) + ring;
}

QString drawPadShape(MetricCoord position, float rotation, const PositionableBasicShape& shape, float offset,
                     ApertureDictionary& dictionary) {
    if (shape.shape == ShapeType::Rounded)
        return drawRoundedShape(position, rotation, shape, offset, dictionary);
    PositionableBasicShape grown = shape;
    grown.width += 2 * offset;
    grown.height += 2 * offset;
    const bool isUpright = MathLogic::isEqual(std::remainder(rotation + shape.rotationOffset, 360.0f), 0);
    if (shape.shape == ShapeType::Rectangular && isUpright)
        return flash(RectangleAperture(grown.width, grown.height), position.add(shape.offset), dictionary);
    return drawRegion(grown.corners(position, rotation));
}

} // namespace lumetra::GerberShapes
