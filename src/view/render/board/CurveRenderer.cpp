/*
 * Builds arcs and circles from shape, line and text primitives and adds measures where the style
 * asks for them. Arcs get their end caps first, then the curve if the wire has a centre, or a
 * straight chord if it has none. Circles are a ring, optionally a filled disc, and then their
 * marks. Both kinds share the radius arrow and the label helper, whose sizes come from `Marks`.
 * Nothing is remembered between calls.
 */
#include "view/render/board/CurveRenderer.h"

#include "model/elements/Arc.h"
#include "model/elements/Circle.h"
#include "model/geometry/GeometricHelper.h"
#include "model/geometry/PCBUnitHelper.h"
#include "view/render/BoardColors.h"

namespace lumetra {
namespace {

constexpr float INFO_DEPTH = PCBLayer::INFO.renderingZDepth();
constexpr float ARROW_HEAD_ANGLE = 15;
constexpr float DIAMETER_ANGLE = 80;
/// How far along the radius its label starts.
constexpr float LABEL_SHARE = 0.2f;

// Goes `distance` along the x axis and then turns the point about `origin`. A negative distance
// lands on the opposite side, which the arrow heads use to reach back from their tip.
MetricCoord polar(MetricCoord origin, float distance, float angle) {
    return origin.add({distance, 0}).rotateAroundCenterPoint(origin, angle);
}

/// Nothing for a straight or unfinished arc.
std::optional<MetricCoord> centerOf(const Wire& wire) {
    return wire.angle == 0 ? std::nullopt : wire.calculateCircleCenter();
}

} // namespace

void CurveRenderer::renderArc(const ArcBasedObject& arc, const ElementStyle& style) {
    renderEndCaps(arc, style, style.preview);
    const auto center = centerOf(arc.wire);
    if (!center)
        return renderChord(arc, style);

    // The start can be dereferenced here because a centre is found only for a finished arc.
    m_shapes.renderArc(*center, arc.width, style.depth(), style.color(), *arc.wire.start, arc.wire.angle);
    if (style.showsMeasures())
        annotateArc(arc, *center);
}

void CurveRenderer::renderFilledArc(const ArcBasedObject& arc, const ElementStyle& style) {
    // In a group the caps follow the selection like the body does. Outside a group only a preview
    // highlights them, so the caps of a selected filled arc keep the layer's colour and stand out
    // as handles.
    renderEndCaps(arc, style, style.grouped ? style.selected : style.preview);
    // Comes before the test for a centre, so a filled arc that is still straight shows at least
    // its chord.
    renderChord(arc, style);
    const auto center = centerOf(arc.wire);
    if (!center)
        return;

    m_shapes.renderFilledArc(*center, arc.width, style.depth(), style.color(), *arc.wire.start, arc.wire.angle);
    if (style.showsMeasures())
        annotateArc(arc, *center);
}

void CurveRenderer::renderCircle(const CircleBasedObject& circle, const ElementStyle& style) {
    renderRing(circle, style);
    markCircle(circle, style);
}

void CurveRenderer::renderFilledCircle(const CircleBasedObject& circle, const ElementStyle& style) {
    renderRing(circle, style);
    // `renderCircle` takes a diameter, hence the doubled radius. Outside a group the disc keeps
    // the layer's colour even when selected, and only the ring and the handle show the selection.
    m_shapes.renderCircle(circle.centerCoord, 2 * circle.radius, style.depth(),
                          style.grouped ? style.color() : style.layer.color());
    markCircle(circle, style);
}

void CurveRenderer::renderRing(const CircleBasedObject& circle, const ElementStyle& style) {
    const MetricCoord center = circle.centerCoord;
    // The ring is an arc of 360 degrees that starts one radius from the centre along the y axis.
    m_shapes.renderArc(center, circle.width, style.depth(), style.color(), center.add({0, circle.radius}), 360);
}

void CurveRenderer::markCircle(const CircleBasedObject& circle, const ElementStyle& style) {
    if (style.showsMeasures())
        annotateCircle(circle);
    // Grouping is not asked for here, so a selected circle in a group has no measures but still
    // gets this spot on its rim.
    if (style.selected || style.preview)
        m_shapes.renderCircle(circle.centerCoord.add({circle.radius, 0}), circle.width, style.depth(),
                              style.layer.selectedColor());
}

void CurveRenderer::renderEndCaps(const ArcBasedObject& arc, const ElementStyle& style, bool highlighted) {
    const Color color = highlighted ? style.layer.selectedColor() : style.layer.color();
    // Either end may be unset while the arc is being placed; the one that exists is still drawn.
    for (const auto& end : {arc.wire.start, arc.wire.end}) {
        if (end)
            m_shapes.renderCircle(*end, arc.width, style.handleDepth(), color);
    }
}

void CurveRenderer::renderChord(const ArcBasedObject& arc, const ElementStyle& style) {
    if (arc.wire.isComplete()) {
        // Flat ends suffice because both callers have already put round caps of the same width on
        // the two points.
        m_lines.renderLine(*arc.wire.start, *arc.wire.end,
                           {arc.width / 2, style.color(), style.depth(), Stroke::Ends::Flat});
    }
}

void CurveRenderer::annotateArc(const ArcBasedObject& arc, MetricCoord center) {
    // A line width of 2 gives a mark width of 0.06 and a mark radius of 0.6.
    const Marks marks(arc.width);
    const float radius = arc.wire.calculateCircleRadius();
    // The arrow points to the middle of the arc: a start at 30 degrees with an angle of 90 gives
    // 75.
    const float angle = GeometricHelper::getAngleForCirclePointInDegree(center, *arc.wire.start) + arc.wire.angle / 2;
    m_shapes.renderCrossHairSign(center, marks.width, marks.radius, arc.layer.renderingZDepth(),
                                 BoardColors::ANNOTATION);
    renderRadiusArrow(center, radius, angle, marks);

    const MetricCoord above = polar(center, LABEL_SHARE * radius, angle);
    renderMeasure("R " + PCBUnitHelper::getFormattedValue(radius), above, angle, marks.radius, Qt::AlignBottom);
    // Shifted at right angles to the arrow and aligned to the top instead of the bottom, so that
    // the radius and the angle do not cover each other.
    renderMeasure(" " + PCBUnitHelper::getFormattedValueForInputFieldsAngle(arc.wire.angle) + "°",
                  polar(above, marks.radius / 2, angle - 90), angle, 0.9f * marks.radius, Qt::AlignTop);
}

void CurveRenderer::annotateCircle(const CircleBasedObject& circle) {
    const Marks marks(circle.width);
    const MetricCoord center = circle.centerCoord;
    m_shapes.renderCrossHairSign(center, marks.width, marks.radius, INFO_DEPTH, BoardColors::ANNOTATION);
    // Two arrows in opposite directions, at 80 and 260 degrees, together span the diameter.
    for (const float angle : {DIAMETER_ANGLE, DIAMETER_ANGLE + 180})
        renderRadiusArrow(center, circle.radius, angle, marks);
    // A circle that has no extent yet gets no label, as it would only read as a diameter of zero.
    if (circle.radius != 0) {
        renderMeasure("Ø " + PCBUnitHelper::getFormattedValue(2 * circle.radius),
                      polar(center, LABEL_SHARE * circle.radius, DIAMETER_ANGLE), DIAMETER_ANGLE, marks.radius,
                      Qt::AlignBottom);
    }
}

void CurveRenderer::renderRadiusArrow(MetricCoord center, float radius, float angle, Marks marks) {
    const MetricCoord tip = polar(center, radius, angle);
    // The outer two corners lie `marks.radius` behind the tip, 15 degrees to either side of the
    // shaft. With a radius of 10 and a mark radius of 0.5 they are about 9.52 from the centre
    // along the arrow.
    const TrianglePrimitive head{polar(tip, -marks.radius, angle - ARROW_HEAD_ANGLE), tip,
                                 polar(tip, -marks.radius, angle + ARROW_HEAD_ANGLE)};
    m_shapes.renderTriangle(head, INFO_DEPTH, BoardColors::ANNOTATION);
    // The shaft stops at the middle of the head's base, so its width does not blunt the tip.
    m_lines.renderLine(center, head.P0.getMiddlePoint(head.P2),
                       {.radius = marks.width / 2, .color = BoardColors::ANNOTATION, .depth = INFO_DEPTH});
}

void CurveRenderer::renderMeasure(const QString& text, MetricCoord position, float rotation, float size,
                                  Qt::Alignment alignment) {
    m_texts.renderLabel({text, position, size, rotation, alignment, BoardColors::ANNOTATION, INFO_DEPTH});
}

} // namespace lumetra
