/*
 * Draws the crosshair, the selection rectangle and the ruler, with text on small plates beside
 * them. Plates and labels are laid out in view pixels, with y growing downwards, and converted to
 * world coordinates through `m_viewport` just before they are added. `renderPlate` returns the
 * room that its caller then fills with labels.
 */
#include "view/render/overlays/PcbCanvasRenderer.h"

#include "base/PcbResourceManager.h"
#include "model/layers/PCBLayer.h"
#include "model/store/Overlays.h"
#include "view/render/BoardColors.h"
#include "view/render/overlays/RulerTextHandler.h"

namespace lumetra {
namespace {

using namespace PCBColorPalette;

constexpr float HUD_DEPTH = PCBLayer::PCBHUD.renderingZDepth();
constexpr float RULER_DEPTH = 0;
// Shared by a plate and its labels; the labels still show, because texts are painted over shapes
// of the same depth.
constexpr float PLATE_DEPTH = -1;

// In pixels.
constexpr float LINE_RADIUS = 0.8f;
constexpr float CAPITAL_HEIGHT = 10;
constexpr double ROW_HEIGHT = 20;
constexpr double COLUMN_GAP = 16;
constexpr double PLATE_DISTANCE = 28;
constexpr float PLATE_RADIUS = 8;
// Left, top, right, bottom: content of 100 by 20 makes a plate of 124 by 32.
constexpr QMarginsF PLATE_PADDING{12, 6, 12, 6};

} // namespace

void PcbCanvasRenderer::renderCrosshair(const CrossHair& crossHair) {
    if (!crossHair.visible)
        return;

    const ContainerRectangle view = m_viewport.visibleArea();
    const MetricCoord center = crossHair.center;
    // Long enough to pass the edges of the view even when the centre lies outside it. In a view of
    // 40 by 30 with the centre 50 away from its middle, each arm reaches 120.
    const float reach = center.calculateDistance(view.CenterCoord()) + view.getWidth() + view.getHeight();
    const auto renderCross = [&](MetricCoord arm, const Stroke& stroke) {
        // The second arm is the first turned by 90 degrees: (r, 0) gives (0, r), and (r, r) gives
        // (-r, r).
        for (const MetricCoord way : {arm, MetricCoord{-arm.y, arm.x}})
            m_lines.renderLine(center.minus(way), center.add(way), stroke);
    };
    renderCross({reach, reach},
                {.color = CrossHair::DiagonalCrossColor, .depth = HUD_DEPTH, .pixelRadius = LINE_RADIUS / 2});
    renderCross({reach, 0}, {.color = CrossHair::MainCrossColor, .depth = HUD_DEPTH, .pixelRadius = LINE_RADIUS});
    if (!crossHair.valid)
        renderErrorText(center);
}

void PcbCanvasRenderer::renderErrorText(MetricCoord center) {
    const QString text = uiText("board_invalid_placement");
    const QRectF room = renderPlate(center, {pixelWidthOf(text), ROW_HEIGHT});
    m_texts.renderLabel(label(text, room.center(), Qt::AlignHCenter, BoardColors::ERROR_TEXT));
}

void PcbCanvasRenderer::RenderSelectionRectangle(const std::optional<ContainerRectangle>& box) {
    if (box && box->isValid()) {
        m_lines.renderFrame(
            *box,
            {.color = PcbOrange, .depth = PCBLayer::CONTAINERRECTANGLES.renderingZDepth(), .pixelRadius = LINE_RADIUS});
    }
}

void PcbCanvasRenderer::renderRuler(const Ruler& ruler) {
    if (!ruler.isActive)
        return;

    Stroke stroke{RulerCross::width, PcbOrange, RULER_DEPTH, Stroke::Ends::Flat, LINE_RADIUS};
    for (const MetricCoord center : {ruler.startCross.centerCoord, ruler.endCross.centerCoord}) {
        for (const MetricCoord arm : {MetricCoord{RulerCross::radius, 0}, MetricCoord{0, RulerCross::radius}})
            m_lines.renderLine(center.minus(arm), center.add(arm), stroke);
    }
    // The line between the crosses keeps their width, depth and flat ends; just the colour
    // changes.
    stroke.color = PcbCrossHairDeepOrange;
    m_lines.renderLine(ruler.startCross.centerCoord, ruler.endCross.centerCoord, stroke);
    renderRulerValues(ruler);
}

void PcbCanvasRenderer::renderRulerValues(const Ruler& ruler) {
    const auto rows = RulerTextHandler::rowsOf(ruler);
    double width = 0;
    // Captions stand at the left edge and values at the right, so the widest row decides: 60 + 16
    // + 50 needs 126 pixels, and each row keeps at least the gap between its two texts.
    for (const auto& [caption, value] : rows)
        width = std::max(width, pixelWidthOf(caption) + COLUMN_GAP + pixelWidthOf(value));

    const QRectF room = renderPlate(ruler.endCross.centerCoord, {width, ROW_HEIGHT * double(rows.size())});
    // Labels are centred vertically on their position, so the first lies half a row below the top:
    // five rows are centred at 10, 30, 50, 70 and 90.
    double y = room.top() + ROW_HEIGHT / 2;
    for (const auto& [caption, value] : rows) {
        m_texts.renderLabel(label(caption, {room.left(), y}, Qt::AlignLeft, BoardColors::ANNOTATION));
        m_texts.renderLabel(label(value, {room.right(), y}, Qt::AlignRight, BoardColors::PLATE_TEXT));
        y += ROW_HEIGHT;
    }
}

QRectF PcbCanvasRenderer::renderPlate(MetricCoord point, QSizeF contentSize) {
    const QPointF corner = m_viewport.toView(point) - QPointF(PLATE_DISTANCE, PLATE_DISTANCE);
    QRectF plate({}, contentSize.grownBy(PLATE_PADDING));
    // Rounded to whole pixels.
    plate.moveBottomRight(corner.toPoint());
    // Moves the plate back inside the left and top edges without resizing it. For a point at (50,
    // 200) and a plate of 124 by 32, the left edge goes from -102 to 0 while the top stays at 140.
    // A point out of view does not pull its plate into view.
    if (m_viewport.visibleArea().Contains(point))
        plate.moveTopLeft({std::max(plate.left(), 0.0), std::max(plate.top(), 0.0)});

    m_shapes.renderRoundedRectangle({m_viewport.toWorld(plate.topLeft()), m_viewport.toWorld(plate.bottomRight())},
                                    PLATE_RADIUS * float(m_viewport.millimetresPerPixel()), PLATE_DEPTH,
                                    BoardColors::PLATE);
    return plate - PLATE_PADDING;
}

Label PcbCanvasRenderer::label(const QString& text, QPointF viewPoint, Qt::Alignment side, Color color) const {
    // At 0.05 mm per pixel a capital of 10 pixels becomes 0.5 mm, so the text keeps its height on
    // the screen at each zoom.
    return {.text = text,
            .position = m_viewport.toWorld(viewPoint),
            .size = CAPITAL_HEIGHT * float(m_viewport.millimetresPerPixel()),
            .alignment = side | Qt::AlignVCenter,
            .color = color,
            .depth = PLATE_DEPTH};
}

float PcbCanvasRenderer::pixelWidthOf(const QString& text) {
    // The width grows in proportion to the size, so a size in pixels yields a width in pixels and
    // no viewport is needed.
    return Label{.text = text, .size = CAPITAL_HEIGHT}.width();
}

} // namespace lumetra
