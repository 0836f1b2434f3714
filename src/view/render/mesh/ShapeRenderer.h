#pragma once

#include "model/geometry/ContainerRectangle.h"
#include "model/geometry/Primitives.h"
#include "view/render/mesh/RendererBase.h"

namespace lumetra {

/// Builds filled shapes.
class ShapeRenderer : public RendererBase {
public:
    explicit ShapeRenderer(Drawing& drawing) : RendererBase(drawing, DrawOrder::Stage::Shapes) {}

    /// A stadium, or a disc when both sides are equal.
    void renderRoundedShape(MetricCoord center, float width, float height, float depth, Color color, float angle = 0);
    void renderRectangularShape(MetricCoord center, float width, float height, float depth, Color color,
                                float angle = 0);
    void renderRoundedRectangle(const ContainerRectangle& box, float cornerRadius, float depth, Color color);
    /// A square gives a regular octagon.
    void renderOctagonalShape(MetricCoord center, float width, float height, float depth, Color color, float angle = 0);
    void renderCircle(MetricCoord center, float diameter, float depth, Color color);
    /// The half of a disc that bulges towards `angle`.
    void renderHalfCircle(MetricCoord center, float diameter, float depth, Color color, float angle);

    /// A part of a ring, from `start` on and without end caps.
    void renderArc(MetricCoord center, float linewidth, float depth, Color color, MetricCoord start, float sweepAngle);
    /// The same together with the area between the arc and its chord.
    void renderFilledArc(MetricCoord center, float linewidth, float depth, Color color, MetricCoord start,
                         float sweepAngle);

    /// A plus sign; `width` is half the width of its bars and `radius` half their length.
    void renderCrossHairSign(MetricCoord center, float width, float radius, float depth, Color color);
    void renderTriangle(const TrianglePrimitive& triangle, float depth, Color color);
    /// The four corners in order around it.
    void renderTetragon(MetricCoord p0, MetricCoord p1, MetricCoord p2, MetricCoord p3, float depth, Color color);
    /// The area inside `outline`, by the even-odd rule.
    void renderPolygon(const CoordList& outline, float depth, Color color);

private:
    void renderArea(const CoordList& outline, float depth, Color color);
    void renderBox(MetricCoord center, float width, float height, float cornerShare, float depth, Color color,
                   float angle);
};

} // namespace lumetra
