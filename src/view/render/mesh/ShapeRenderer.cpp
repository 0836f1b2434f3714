/*
 * Reduces each shape to one of the base class's primitives. Rectangles, discs, stadiums and
 * octagons end in `addBox` and differ in the sign and size of one corner value. Curves first
 * become a polyline in `arcPath`, which is then filled or widened to a band. Free outlines pass
 * through `triangulate` and are added either as a `FilledOutline` or as a plain fill.
 */
#include "view/render/mesh/ShapeRenderer.h"

#include "model/geometry/MathLogic.h"
#include "view/render/mesh/FilledOutline.h"

#include <QTransform>

#include <numbers>

namespace lumetra {
namespace {

/// Of a shape's shorter side; negative, because these corners are cut.
constexpr float OCTAGON_CORNER = -1 / (2 + MathLogic::Sqrt2);

// The largest gap between a chord and its arc. With n segments per turn the gap is about radius *
// pi² / (2 * n²), which `arcPath` solves for n.
constexpr float ARC_TOLERANCE_MM = 0.002f;
constexpr float FEWEST_SEGMENTS_PER_TURN = 60;
constexpr float MOST_SEGMENTS_PER_TURN = 1440;

/// Empty for an arc without extent.
CoordList arcPath(MetricCoord center, MetricCoord start, float sweepAngle) {
    const float radius = center.calculateDistance(start);
    // Rejects zero, infinite and NaN values alike, so the clamps and the conversion to int below
    // get usable numbers.
    if (!std::isnormal(radius) || !std::isnormal(sweepAngle))
        return {};

    const float sweep = std::clamp(sweepAngle, -360.0f, 360.0f);
    // A radius of 10 mm gives pi * sqrt(10 / 0.004), about 157 segments per turn, so a sweep of 90
    // degrees takes 40 segments and 41 points. Below about 1.5 mm the lower limit applies; above
    // about 840 mm the upper one does, and the gap may then exceed the tolerance.
    const float perTurn = std::clamp(std::numbers::pi_v<float> * std::sqrt(radius / (2 * ARC_TOLERANCE_MM)),
                                     FEWEST_SEGMENTS_PER_TURN, MOST_SEGMENTS_PER_TURN);
    const int segments = std::max(1, int(std::ceil(std::abs(sweep) / 360 * perTurn)));
    CoordList path;
    for (int index = 0; index <= segments; ++index)
        path.push_back(start.rotateAroundCenterPoint(center, sweep * float(index) / float(segments)));
    // Rotation rounds, so the last point could miss the first by a little; copying it closes the
    // ring exactly. The comparison is exact because the clamp yields 360 itself.
    if (std::abs(sweep) == 360)
        path.back() = path.front();
    return path;
}

} // namespace

void ShapeRenderer::renderBox(MetricCoord center, float width, float height, float cornerShare, float depth,
                              Color color, float angle) {
    // A negative width or height, as from swapped corners, gives the same box as its positive
    // value.
    const MetricCoord size{std::abs(width), std::abs(height)};
    addBox({center, size.multiply(0.5f), direction(angle), cornerShare * std::min(size.x, size.y)}, depth, color);
}

void ShapeRenderer::renderRoundedShape(MetricCoord center, float width, float height, float depth, Color color,
                                       float angle) {
    // Half of the shorter side as corner radius turns the short sides into half circles: a box of
    // 4 by 2 gets corners of 1.
    renderBox(center, width, height, 0.5f, depth, color, angle);
}

void ShapeRenderer::renderRectangularShape(MetricCoord center, float width, float height, float depth, Color color,
                                           float angle) {
    renderBox(center, width, height, 0, depth, color, angle);
}

void ShapeRenderer::renderRoundedRectangle(const ContainerRectangle& box, float cornerRadius, float depth,
                                           Color color) {
    addBox({.center = box.CenterCoord(), .halfSize = {box.getWidth() / 2, box.getHeight() / 2}, .corner = cornerRadius},
           depth, color);
}

void ShapeRenderer::renderOctagonalShape(MetricCoord center, float width, float height, float depth, Color color,
                                         float angle) {
    // The share is about -0.293. On a square of side 1 each cut leaves 1 - 2 * 0.293 = 0.414 of a
    // side, and the cut itself is 0.293 * sqrt(2) = 0.414 long.
    renderBox(center, width, height, OCTAGON_CORNER, depth, color, angle);
}

void ShapeRenderer::renderCircle(MetricCoord center, float diameter, float depth, Color color) {
    renderRoundedShape(center, diameter, diameter, depth, color);
}

void ShapeRenderer::renderHalfCircle(MetricCoord center, float diameter, float depth, Color color, float angle) {
    // The arc starts 90 degrees before `angle` and sweeps 180, so its middle lies at `angle`.
    const MetricCoord start =
        MetricCoord{center.x + diameter / 2, center.y}.rotateAroundCenterPoint(center, angle - 90);
    renderArea(arcPath(center, start, 180), depth, color);
}

void ShapeRenderer::renderArc(MetricCoord center, float linewidth, float depth, Color color, MetricCoord start,
                              float sweepAngle) {
    const float radius = center.calculateDistance(start);
    // With radius 1 and line width 3 the inner edge would lie at -0.5, so a disc of diameter 5 is
    // drawn instead. This also covers a full turn of radius 0, for which `arcPath` is empty.
    const bool ringHasNoHole = std::abs(sweepAngle) >= 360 && radius <= linewidth / 2;
    if (ringHasNoHole)
        renderCircle(center, 2 * radius + linewidth, depth, color);
    else
        addBand(center, arcPath(center, start, sweepAngle), std::abs(linewidth) / 2, depth, color);
}

void ShapeRenderer::renderFilledArc(MetricCoord center, float linewidth, float depth, Color color, MetricCoord start,
                                    float sweepAngle) {
    Triangulation fan{arcPath(center, start, sweepAngle), {}};
    // A fan from the first point is enough, since an arc of at most one turn and its chord enclose
    // a convex area. Four points give 0 1 2 and 0 2 3; an empty path gives none.
    for (quint32 index = 2; index < fan.points.size(); ++index)
        fan.triangles.insert(fan.triangles.end(), {0, index - 1, index});
    addFill(fan, depth, color);
    renderArc(center, linewidth, depth, color, start, sweepAngle);
}

void ShapeRenderer::renderCrossHairSign(MetricCoord center, float width, float radius, float depth, Color color) {
    renderRectangularShape(center, 2 * width, 2 * radius, depth, color);
    renderRectangularShape(center, 2 * radius, 2 * width, depth, color);
}

void ShapeRenderer::renderTriangle(const TrianglePrimitive& triangle, float depth, Color color) {
    renderArea({triangle.P0, triangle.P1, triangle.P2}, depth, color);
}

void ShapeRenderer::renderTetragon(MetricCoord p0, MetricCoord p1, MetricCoord p2, MetricCoord p3, float depth,
                                   Color color) {
    // Corners in zigzag order would make the outline cross itself and fill two triangles instead
    // of the quadrilateral.
    renderArea({p0, p1, p2, p3}, depth, color);
}

/// With a soft edge, as it stands alone.
void ShapeRenderer::renderArea(const CoordList& outline, float depth, Color color) {
    addOutline(FilledOutline(triangulate({&outline, 1})), {}, depth, color);
}

void ShapeRenderer::renderPolygon(const CoordList& outline, float depth, Color color) {
    addFill(triangulate({&outline, 1}), depth, color);
}

} // namespace lumetra
