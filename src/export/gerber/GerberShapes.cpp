/*
 * Draws lines, regions, circles, arcs and pads by choosing for each between a flashed aperture, a
 * stroke and a filled region. Apertures go through the file's dictionary, which gives them the
 * number to select. Curves are written as true arcs by `arcPath`, or as short chords by `flatten`
 * when the radius is too large for the coordinate format. Helpers that switch to arc or region
 * mode switch back before they return, so each shape can count on straight lines at its start.
 */
#include "export/gerber/GerberShapes.h"

#include "export/gerber/Commands.h"
#include "export/gerber/GerberCode.h"
#include "model/geometry/MathLogic.h"

namespace lumetra::GerberShapes {
namespace {

using namespace Commands;

/// In millimetres: how far a drawn curve may lie from the true one.
constexpr float TOLERANCE = 0.001f;
// A bulge of 1000 mm reaches this limit; beyond it the chords may stray further than `TOLERANCE`.
// It is a float so that `std::clamp` gets three values of one type.
constexpr float MOST_SEGMENTS = 1000;

// An aperture that the dictionary already has is selected under its existing number, so equal
// shapes share one definition.
void select(GerberCode& code, const BaseAperture& aperture, ApertureDictionary& dictionary) {
    code.select(dictionary.addIfNew(aperture));
}

void flash(GerberCode& code, const BaseAperture& aperture, MetricCoord position, ApertureDictionary& dictionary) {
    select(code, aperture, dictionary);
    code.flashAt(position);
}

/// The region that `drawContour` outlines.
void asRegion(GerberCode& code, const auto& drawContour) {
    code.lines(getCommand_RegionMode_On());
    drawContour();
    code.lines(getCommand_RegionMode_Off());
}

/// Equal ends give a full circle.
void arcPath(GerberCode& code, MetricCoord start, MetricCoord end, MetricCoord center, bool clockwise) {
    // Multi-quadrant mode is what makes equal ends a full circle and lets an arc pass 90 degrees.
    // The centre is given relative to the start: from (10, 5) round (7, 5) the offset is (-3, 0).
    // Linear mode is restored at the end because the mode stays in force for all later draws.
    code.moveTo(start)
        .lines(getCommand_setInterpolationMode_Multi_Quadrant_Mode(),
               clockwise ? getCommand_setInterpolationMode_Clockwise()
                         : getCommand_setInterpolationMode_CounterClockwise())
        .arcTo(end, center.minus(start))
        .lines(getCommand_setInterpolationMode_Linear());
}

/// Points along the arc, worked out from its chord because a far centre is too inexact.
CoordList flatten(const Wire& wire) {
    // The gap between arc and chord shrinks with about the square of the number of segments, hence
    // the root. A bulge of 0.05 mm gives the root of 50, about 7.07, and so 8 segments. With no
    // bulge the lower limit leaves one segment, and the loop below, which divides by a sine, does
    // not run.
    const int segments = int(std::clamp(std::ceil(std::sqrt(wire.bulge() / TOLERANCE)), 1.0f, MOST_SEGMENTS));
    const auto halfSine = [](float angle) { return std::sin(MathLogic::DegreeToRadians(angle / 2)); };
    const MetricCoord chord = wire.end->minus(*wire.start);
    CoordList points{*wire.start};
    for (int i = 1; i < segments; ++i) {
        const float swept = wire.angle * float(i) / float(segments);
        // The chord to a point on the arc is to the whole chord as the sines of half their angles,
        // and is turned by half the difference of the angles. Halfway along a 90 degree arc that
        // is 0.383 / 0.707, or 0.541 of the chord, turned by -22.5 degrees.
        const MetricCoord step = chord.multiply(halfSine(swept) / halfSine(wire.angle));
        points.push_back(wire.start->add(step.rotateAroundCenterPoint({}, (swept - wire.angle) / 2)));
    }
    // The end is taken as given, not computed, so that the next line joins it exactly.
    points.push_back(*wire.end);
    return points;
}

void pathOf(GerberCode& code, const Wire& wire) {
    // The offset to a centre further away than `LARGEST_NUMBER` might not fit a coordinate word,
    // and `checkFits` would refuse the whole export. Straight wires are sorted out first, as they
    // have no centre to go round.
    if (wire.isStraight() || wire.calculateCircleRadius() > CoordinateConfig::LARGEST_NUMBER)
        code.pathThrough(flatten(wire));
    else
        arcPath(code, *wire.start, *wire.end, *wire.calculateCircleCenter(), wire.angle < 0);
}

void drawRoundedShape(GerberCode& code, MetricCoord position, float rotation, const PositionableBasicShape& shape,
                      float offset, ApertureDictionary& dictionary) {
    const CircleAperture pen(std::min(shape.width, shape.height) + offset);
    // With equal sides the shape is a circle, for which one flash is enough. Otherwise a round pen
    // is drawn along the axis, and its ends make the rounded ends of the pad.
    if (MathLogic::isEqual(shape.width, shape.height))
        return flash(code, pen, position.add(shape.offset), dictionary);
    const LinePrimitive axis = shape.roundedAxis(position, rotation);
    select(code, pen, dictionary);
    code.moveTo(axis.Start).drawTo(axis.End);
}

} // namespace

void drawLineShape(GerberCode& code, float width, const CoordList& points, ApertureDictionary& dictionary) {
    if (points.empty())
        return;
    code.moveTo(points.front());
    select(code, CircleAperture(width), dictionary);
    // The loop starts with the first point again, although the pen is already there. That draw of
    // no length is what makes a line of a single point appear as a dot.
    for (const MetricCoord point : points)
        code.drawTo(point);
}

void drawRegion(GerberCode& code, const CoordList& outline) {
    // Fewer than three points enclose no area.
    if (outline.size() < 3)
        return;
    asRegion(code, [&] {
        code.pathThrough(outline);
        // Only an open outline needs the closing line; one whose last point repeats the first is
        // closed already.
        if (const MetricCoord first = outline.front(); outline.back() != first)
            code.drawTo(first);
    });
}

void drawCircleShape(GerberCode& code, float width, ApertureDictionary& dictionary, MetricCoord center, float radius,
                     bool filled) {
    // A rim this small is lost under its own line, so a dot of the line's width stands for it.
    if (radius < TOLERANCE)
        return flash(code, CircleAperture(width), center, dictionary);
    const MetricCoord start = center.add({radius, 0});
    const auto rim = [&] { arcPath(code, start, start, center, false); };
    select(code, CircleAperture(width), dictionary);
    code.lines(getCommand_setInterpolationMode_Linear());
    // A region takes no account of the aperture and ends at the radius itself. The rim drawn
    // afterwards adds the outer half of the line: radius 2 and width 0.2 reach out to 2.1.
    if (filled)
        asRegion(code, rim);
    rim();
}

void drawArcShape(GerberCode& code, float width, ApertureDictionary& dictionary, const Wire& wire, bool filled) {
    // The ends are dereferenced further down, so a wire without them is dropped here.
    if (!wire.isComplete())
        return;
    select(code, CircleAperture(width), dictionary);
    // A straight wire encloses nothing that could be filled.
    if (!filled || wire.isStraight())
        return pathOf(code, wire);
    // The arc and the chord back to its start enclose the area. The chord comes out straight
    // because `pathOf` leaves linear mode on. The ring is drawn twice, once as the region and once
    // with the pen for the line around it.
    const auto ring = [&] {
        pathOf(code, wire);
        code.drawTo(*wire.start);
    };
    asRegion(code, ring);
    ring();
}

void drawPadShape(GerberCode& code, MetricCoord position, float rotation, const PositionableBasicShape& shape,
                  float offset, ApertureDictionary& dictionary) {
    if (shape.shape == ShapeType::Rounded)
        return drawRoundedShape(code, position, rotation, shape, offset, dictionary);
    PositionableBasicShape grown = shape;
    grown.width += 2 * offset;
    grown.height += 2 * offset;
    // The remainder lies between -180 and 180, so turns of 0, 360 or 359.9999 degrees all come out
    // near zero. A rectangle turned by 90 degrees does not count as upright and is drawn as a
    // region from its corners, like every shape that is neither rounded nor an upright rectangle.
    const bool isUpright = MathLogic::isEqual(std::remainder(rotation + shape.rotationOffset, 360.0f), 0);
    if (shape.shape == ShapeType::Rectangular && isUpright)
        return flash(code, RectangleAperture(grown.width, grown.height), position.add(shape.offset), dictionary);
    drawRegion(code, grown.corners(position, rotation));
}

} // namespace lumetra::GerberShapes
