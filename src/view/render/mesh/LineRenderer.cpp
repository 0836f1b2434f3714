/*
 * Turns every line into boxes, one for each segment. Polylines, loops and frames all end in
 * `renderLine`, so caps and least widths behave alike.
 */
#include "view/render/mesh/LineRenderer.h"

#include "model/geometry/ContainerRectangle.h"

namespace lumetra {

void LineRenderer::renderLine(MetricCoord start, MetricCoord end, const Stroke& stroke) {
    const float length = start.calculateDistance(end);
    const float radius = std::abs(stroke.radius);
    // Round ends reach beyond both points by the radius: a length of 10 with radius 1 gives a half
    // size of 6 by 1.
    const float cap = stroke.ends == Stroke::Ends::Round ? radius : 0;
    addBox({.center = start.getMiddlePoint(end),
            .halfSize = {length / 2 + cap, radius},
            .axis = length > 0 ? end.minus(start).multiply(1 / length) : MetricCoord{1, 0},
            .corner = cap,
            .minimumRadius = stroke.pixelRadius},
           stroke.depth, stroke.color);
}

void LineRenderer::renderPolyline(std::span<const MetricCoord> points, const Stroke& stroke) {
    for (size_t index = 1; index < points.size(); ++index)
        renderLine(points[index - 1], points[index], stroke);
}

void LineRenderer::renderLoop(std::span<const MetricCoord> points, const Stroke& stroke) {
    renderPolyline(points, stroke);
    // A lone point gets no segment from the polyline, so it is drawn here. A path that already
    // returns to its start needs no closing segment.
    if (points.size() == 1 || (!points.empty() && points.back() != points.front()))
        renderLine(points.back(), points.front(), stroke);
}

void LineRenderer::renderFrame(const ContainerRectangle& box, const Stroke& stroke) {
    const MetricCoord corners[] = {
        box.Topleft(), {box.right(), box.top()}, box.BottomRight(), {box.left(), box.bottom()}};
    renderLoop(corners, stroke);
}

} // namespace lumetra
