/*
 * Translates board elements into primitives for one drawing. `renderPcbElement` picks the route:
 * pads go through the copper and shape methods, text goes straight to the text pen, groups recurse
 * into their members, and line-based elements on a visible layer get a style and are then told
 * apart by kind. Curves are handed on to `m_curves`; tracks and polygons share the track code. The
 * look given at construction acts through `styleOf` and through the colour of a pad that is being
 * connected.
 */
#include "view/render/board/ElementRenderer.h"

#include "model/elements/Arc.h"
#include "model/elements/Circle.h"
#include "model/elements/ElementGroup.h"
#include "model/elements/MeasurementObject.h"
#include "model/elements/OutlineObject.h"
#include "model/elements/Pad.h"
#include "model/elements/PadCopper.h"
#include "model/elements/SMDPad.h"
#include "model/elements/Text.h"
#include "model/geometry/GeometricHelper.h"

namespace lumetra {
namespace {

using namespace PCBColorPalette;

// Gives one point per segment, so n points yield n - 1 middles. Starting at 1 keeps an empty list
// from underflowing the unsigned index.
CoordList middlePoints(const CoordList& points) {
    CoordList middles;
    for (size_t index = 1; index < points.size(); ++index)
        middles.push_back(points[index - 1].getMiddlePoint(points[index]));
    return middles;
}

// Repeats the first point at the end unless it is there already. An empty list stays empty, and a
// single point stays single because it is its own front and back.
CoordList closed(CoordList points) {
    if (!points.empty() && points.front() != points.back())
        points.push_back(points.front());
    return points;
}

} // namespace

// A plain look suppresses the selection but keeps `grouped`. A member of a group never counts as a
// preview, so it is drawn in its finished form and without measures.
ElementStyle ElementRenderer::styleOf(const PCBElement& element, PCBLayer layer) const {
    const bool grouped = element.isPartOfTheGroup();
    return {.layer = layer,
            .selected = m_look != Look::Plain && element.isSelected(),
            .preview = m_look == Look::Preview && !grouped,
            .grouped = grouped};
}

void ElementRenderer::renderPcbElement(const PCBElement& element) {
    if (const auto* pad = element.as<Pad>()) {
        renderPad(*pad);
    } else if (const auto* smdPad = element.as<SMDPad>()) {
        renderCopper(*smdPad, smdPad->shape);
    } else if (const auto* text = element.as<Text>()) {
        if (text->layer.isValid() && text->layer.visible())
            m_texts.renderText(text->layout(), text->layer.renderingZDepth(), styleOf(*text, text->layer).color());
    } else if (const auto* group = element.as<ElementGroup>()) {
        // Each member is styled from its own state and layer, so a group can be partly hidden.
        for (const ElementPtr& member : group->elements())
            renderPcbElement(*member);
    } else if (const auto* drawn = element.as<LineBasedObject>()) {
        // Validity is tested first, so visibility is only asked of a valid layer.
        if (drawn->layer.isValid() && drawn->layer.visible())
            renderOnLayer(element, styleOf(element, drawn->layer));
    }
}

// The casts are unchecked and rely on each kind belonging to the class named beside it. A new kind
// draws nothing until it has a case here.
void ElementRenderer::renderOnLayer(const PCBElement& element, const ElementStyle& style) {
    switch (element.kind()) {
    case ElementKind::Track: {
        const auto& track = static_cast<const TrackBasedObject&>(element);
        return renderTrack(track.coordList, track.width, style);
    }
    case ElementKind::Polygon:
        return renderPolygon(static_cast<const OutlineObject&>(element), style);
    case ElementKind::Rectangle:
    case ElementKind::FilledRectangle:
        return renderRectangle(static_cast<const OutlineObject&>(element), style);
    case ElementKind::Arc:
        return m_curves.renderArc(static_cast<const Arc&>(element), style);
    case ElementKind::FilledArc:
        return m_curves.renderFilledArc(static_cast<const FilledArc&>(element), style);
    case ElementKind::Circle:
        return m_curves.renderCircle(static_cast<const Circle&>(element), style);
    case ElementKind::FilledCircle:
        return m_curves.renderFilledCircle(static_cast<const FilledCircle&>(element), style);
    case ElementKind::MeasurementObject:
        // Takes no style, so a measurement looks the same whether it is selected or not.
        return renderMeasurementObject(static_cast<const MeasurementObject&>(element));
    default:
        return;
    }
}

void ElementRenderer::renderTrack(const CoordList& points, float width, const ElementStyle& style) {
    // Stands before the preview test, so a track with only its first point placed already shows as
    // a dot as wide as the line.
    if (points.size() == 1)
        return m_shapes.renderCircle(points.front(), width, style.layer.renderingZDepth(), style.layer.color());
    if (style.preview)
        return renderPreviewTrack(points, width, style.layer, true);

    m_lines.renderPolyline(points, {.radius = width / 2, .color = style.color(), .depth = style.bodyDepth()});
    if (style.showsHandles()) {
        // Handles keep the layer's own colour while the body has the selected one. The middles
        // take a different elevation and colour from the real corners, which tells them apart.
        renderHandles(middlePoints(points), width, style.depth() + PCBLayer::MiddleBreakPointElevation,
                      getColorOfBreakpoint(style.layer.color()));
        renderHandles(points, width, style.handleDepth(), style.layer.color());
    }
}

void ElementRenderer::renderPreviewTrack(const CoordList& points, float width, PCBLayer layer, bool isValid) {
    // Highlighted rather than dimmed: a dimmed green is lost on the dark ground of the board.
    const Color body = isValid ? layer.selectedColor() : PcbTrackInvalid;
    m_lines.renderPolyline(points, {.radius = width / 2, .color = body, .depth = layer.renderingZDepth()});

    // The handles of a preview use the temporary layer's depth rather than the element's, while
    // the body stays at the depth of its target layer.
    const float depth = PCBLayer::TEMPORARY_MIDDLE.renderingZDepth();
    renderHandles(middlePoints(points), width, depth, layer.color().withAlpha(0.2f));
    renderHandles(points, width, depth, layer.color());
    // Marks the last but one point, index 2 of four, as the place where the outline went wrong.
    // Two points or fewer have no such inner point, and the size test also keeps the subtraction
    // from underflowing.
    if (!isValid && points.size() >= 3)
        m_shapes.renderCircle(points[points.size() - 2], width, depth, PcbTrackInvalidBreakPoint);
}

void ElementRenderer::renderHandles(const CoordList& points, float width, float depth, Color color) {
    for (const MetricCoord point : points)
        m_shapes.renderCircle(point, width, depth, color);
}

void ElementRenderer::renderPolygon(const OutlineObject& polygon, const ElementStyle& style) {
    const CoordList& points = polygon.coordList;
    // The outline of a preview stays open, without an edge from the last point back to the first.
    // Whether the points form a simple polygon decides between the normal and the invalid colours.
    if (style.preview)
        return renderPreviewTrack(points, polygon.width, style.layer, GeometricHelper::isPolygonSimple(points));

    m_shapes.renderPolygon(points, style.bodyDepth(), style.color());
    // Closing the list gives the last edge a line and a middle handle too: a triangle passes four
    // points and gets three middles.
    renderTrack(closed(points), polygon.width, style);
}

void ElementRenderer::renderRectangle(const OutlineObject& rectangle, const ElementStyle& style) {
    const CoordList& corners = rectangle.coordList;
    // The loop closes itself, so the corners are passed as they are. Unlike polygons, rectangles
    // get handles on their corners only.
    m_lines.renderLoop(corners, {.radius = rectangle.width / 2, .color = style.color(), .depth = style.bodyDepth()});
    if (style.showsHandles())
        renderHandles(corners, rectangle.width, style.handleDepth(), style.layer.color());
    // A filled rectangle shows only its outline until it has been placed.
    if (rectangle.isFilled() && !style.preview)
        m_shapes.renderPolygon(corners, style.bodyDepth(), style.color());
}

void ElementRenderer::renderMeasurementObject(const MeasurementObject& measurement) {
    if (!measurement.startCoord || !measurement.endCoord)
        return;

    // The arrow may run apart from the measured points. It needs both of its own ends; with one
    // missing, it is drawn between the measured points themselves.
    const bool hasArrow = measurement.arrowStartCoord && measurement.arrowEndCoord;
    const MetricCoord start = hasArrow ? *measurement.arrowStartCoord : *measurement.startCoord;
    const MetricCoord end = hasArrow ? *measurement.arrowEndCoord : *measurement.endCoord;
    const float size = measurement.arrowSize;
    const Stroke stroke{.radius = measurement.width / 2,
                        .color = PcbCrossHairDeepOrange,
                        .depth = measurement.layer.renderingZDepth(),
                        .ends = Stroke::Ends::Flat};

    const auto renderHead = [&](MetricCoord tip, MetricCoord tail) {
        m_shapes.renderTriangle(GeometricHelper::getArrowHeadTriangle(tip, tail, size, measurement.arrowHeadAngle),
                                stroke.depth, measurement.layer.color());
    };
    const auto renderLine = [&](MetricCoord from, MetricCoord to, float offset, bool onlyOnStart) {
        const auto [a, b] = GeometricHelper::getLineCoordListByEndPoints(from, to, 0, offset, onlyOnStart);
        // Without separate arrow ends, `start` and `end` are the measured points, so both
        // connecting lines would have no length and are left out here.
        if (from != to)
            m_lines.renderLine({a.x, a.y}, {b.x, b.y}, stroke);
    };
    renderHead(start, end);
    renderHead(end, start);
    renderLine(start, end, size, false);
    renderLine(start, *measurement.startCoord, -size / 2, true);
    renderLine(end, *measurement.endCoord, -size / 2, true);
}

void ElementRenderer::renderPad(const Pad& pad) {
    for (const PadCopper& copper : padCopper(pad, openBoardLevel()))
        renderCopper(pad, copper.onLayer());
    // The hole is drawn after the copper and bypasses `renderCopper`, so it takes neither the
    // selected nor the connecting colour and does not depend on the visibility of its layer.
    const PCBLayer drill = pad.hole.layer.isValid() ? pad.hole.layer : PCBLayer::DRILLING;
    renderShape(pad, pad.hole, drill.renderingZDepth(), drill.color());
}

void ElementRenderer::renderCopper(const ConnectablePcbElement& pad, const PositionableBasicShape& shape) {
    // Copper without a valid layer is treated as lying on `COPPER_BOTTOM_0`, for its visibility as
    // well as for its colour and depth.
    const ElementStyle style = styleOf(pad, shape.layer.isValid() ? shape.layer : PCBLayer::COPPER_BOTTOM_0);
    if (!style.layer.visible())
        return;

    const bool isConnecting = pad.connectionSelected && m_look != Look::Plain;
    // The order sets the priority: drilling keeps its colour in any state, a pad being connected
    // is orange even if it is also selected, and only then does the style decide.
    const Color color = style.layer == PCBLayer::DRILLING ? style.layer.color()
                        : isConnecting                    ? PcbOrange
                                                          : style.color();
    renderShape(pad, shape, style.bodyDepth(), color);
}

void ElementRenderer::renderShape(const PositionablePcbElement& pad, const PositionableBasicShape& shape, float depth,
                                  Color color) {
    // A size of zero stands for an absent shape, such as the hole of a pad that has none.
    if (shape.width == 0 || shape.height == 0)
        return;

    const MetricCoord center = pad.position.add(shape.offset);
    // The two rotations add up: a pad turned by 90 with a shape offset of 45 is drawn at 135.
    const float angle = pad.rotation + shape.rotationOffset;
    switch (shape.shape) {
    case ShapeType::Rounded:
        return m_shapes.renderRoundedShape(center, shape.width, shape.height, depth, color, angle);
    case ShapeType::Rectangular:
        return m_shapes.renderRectangularShape(center, shape.width, shape.height, depth, color, angle);
    case ShapeType::Octagonal:
        return m_shapes.renderOctagonalShape(center, shape.width, shape.height, depth, color, angle);
    }
}

} // namespace lumetra
