/*
 * Turns an element of the sheet into strokes and labels. renderElement() picks the depth first,
 * and the helpers read it from m_depth. Symbols are stored relative to their part: their lines
 * pass through renderSingleLine(), which adds the sheet position, and dashed circles are built
 * from such lines as well. Wires go to the line renderer directly, as their routes are already in
 * sheet coordinates. Texts pass through renderLabel(), which fills in colour and depth.
 */
#include "schematic/render/SchematicObjectRenderer.h"

#include "model/elements/Junction.h"
#include "model/elements/Track.h"
#include "schematic/render/SchematicEditorColor.h"

#include <cmath>

namespace lumetra {
namespace {

using namespace PCBColorPalette;

constexpr Color LINE_COLOR = SchematicRenderLine::LineColor;
constexpr float DESIGN_DEPTH = 2;
constexpr float SELECTION_DEPTH = 1;

constexpr float WIRE_RADIUS = 0.1f;
constexpr float PIN_CIRCLE_RADIUS = 0.8f;
constexpr int PIN_CIRCLE_DASHES = 18;
constexpr float JUNCTION_RADIUS = 0.3f;
constexpr float JUNCTION_WIDTH = 0.1f;
constexpr int JUNCTION_DASHES = 6;

/// The height of a capital for each unit of font size, in millimetres.
constexpr float CAPITAL_HEIGHT = 0.071f;
constexpr float PIN_FONT_SIZE = 16;
/// Names and values grow with the symbol from this size on.
constexpr float SMALLEST_SYMBOL_SIZE = 36;
constexpr MetricCoord NAME_OFFSET{0, 1.5f};
constexpr float LABEL_GAP = 0.8f;

/// As a resistor on end, whose leads run where the name and the value would be. The frame does not turn with the part.
bool isSlimAndUpright(const SchematicElement& part, const ContainerRectangle& frame) {
    // The frame's height is the part's width on the sheet once it is upright, so the limit is 3
    // across. Rounding lets 89.9999 count as 90, and both 270 and -90 pass, the latter through
    // abs().
    return frame.getHeight() <= 2 * NAME_OFFSET.y &&
           std::abs(std::fmod(std::nearbyint(part.schRotation), 180.0f)) == 90;
}

Qt::Alignment sideOf(SchematicElement::PinLabel::Alignment alignment) {
    using enum SchematicElement::PinLabel::Alignment;
    return alignment == Left ? Qt::AlignLeft : alignment == Right ? Qt::AlignRight : Qt::AlignHCenter;
}

} // namespace

void SchematicObjectRenderer::renderElement(const PCBElement& element, const QString& title) {
    // A smaller depth lies further in front: 0 for previews, 1 for the selection, 2 for the rest,
    // against 100 for the grid.
    m_depth = m_level == Level::Overlay ? 0 : element.isSelected() ? SELECTION_DEPTH : DESIGN_DEPTH;
    if (element.schSymbol) {
        renderSingleSchematicElementSymbol(element);
        renderNameAndValue(element, title);
        renderPinLabels(element);
    }
    if (const auto* wire = element.as<Track>())
        renderWire(*wire);
    else if (const auto* junction = element.as<Junction>())
        renderJunction(*junction);
}

void SchematicObjectRenderer::renderPinSelection(const SchematicElement& element, const Pin& pin) {
    // The depth is the one last set, or 0 on a new renderer, which is also what an Overlay
    // renderer uses throughout.
    if (pin.schematicRenderPin)
        renderSinglePin(*pin.schematicRenderPin, element.sheetPosition(), LINE_COLOR, PcbRedSelected);
}

void SchematicObjectRenderer::renderSingleSchematicElementSymbol(const PCBElement& part) {
    // Selection recolours the strokes alone; the pins' circles keep the line colour.
    const Color color = part.isSelected() ? PcbBlue : LINE_COLOR;
    for (const Pin& pin : part.schSymbol->pins) {
        if (pin.schematicRenderPin)
            renderSinglePin(*pin.schematicRenderPin, part.sheetPosition(), color, LINE_COLOR);
    }
    for (const SchematicRenderLine& line : part.schSymbol->schematicRenderLines)
        renderSingleLine(line, part.sheetPosition(), color);
}

void SchematicObjectRenderer::renderSinglePin(const SchematicRenderPin& pin, MetricCoord origin, Color lineColor,
                                              Color circleColor) {
    const LinePrimitive stroke = pin.stroke();
    renderSingleLine({stroke.Start, stroke.End, pin.width}, origin, lineColor);
    // renderSingleLine() doubles the width, so the circle's stroke is half as thick as the pin's.
    renderDashedCircle(pin.position.add(origin), PIN_CIRCLE_RADIUS, PIN_CIRCLE_DASHES, pin.width / 2, circleColor);
}

void SchematicObjectRenderer::renderSingleLine(const SchematicRenderLine& line, MetricCoord origin, Color color) {
    m_lines.renderLine(line.start.add(origin), line.end.add(origin), {line.width * 2, color, m_depth});
}

void SchematicObjectRenderer::renderDashedCircle(MetricCoord center, float radius, int dashes, float width,
                                                 Color color) {
    const auto pointAt = [&](int step) {
        // A step is half a dash period. With 6 dashes it turns 30 degrees, so dash 0 spans 0 to
        // 30, dash 1 spans 60 to 90 and the last one 300 to 330, each a straight chord.
        return MetricCoord{radius, 0}.rotateAroundCenterPoint({}, 180.0f * float(step) / float(dashes));
    };
    for (int dash = 0; dash < dashes; ++dash)
        renderSingleLine({pointAt(2 * dash), pointAt(2 * dash + 1), width}, center, color);
}

void SchematicObjectRenderer::renderWire(const Track& wire) {
    const Color color = wire.isSelected() ? SchematicEditorColor::SELECTED_WIRE : LINE_COLOR;
    if (!wire.schematicCoordList.empty())
        m_lines.renderPolyline(wire.schematicCoordList, {WIRE_RADIUS, color, m_depth});
}

void SchematicObjectRenderer::renderJunction(const Junction& junction) {
    renderDashedCircle(junction.sheetPosition(), JUNCTION_RADIUS, JUNCTION_DASHES, JUNCTION_WIDTH,
                       junction.isSelected() ? PcbRedSelected : LINE_COLOR);
}

void SchematicObjectRenderer::renderNameAndValue(const SchematicElement& part, const QString& title) {
    const ContainerRectangle frame = part.schSymbol->containerRectangle.value_or(ContainerRectangle());
    // Up to 36 this gives 2.556, and half of it is the text size 1.278; a symbol 50 wide gets 3.55
    // and 1.775.
    const float size = std::max({frame.getWidth(), frame.getHeight(), SMALLEST_SYMBOL_SIZE}) * CAPITAL_HEIGHT;
    const MetricCoord center = frame.CenterCoord().add(part.sheetPosition());
    if (isSlimAndUpright(part, frame)) {
        // With a frame height of 2 the texts start 1.8 to the right of the centre, beside the
        // turned body.
        const MetricCoord beside = center.add({frame.getHeight() / 2 + LABEL_GAP, 0});
        renderLabel({title, beside, size / 2, 0, Qt::AlignLeft | Qt::AlignBottom});
        renderLabel({part.toDisplayString(u"##.#"), beside.minus({0, LABEL_GAP / 2}), size / 2, 0,
                     Qt::AlignLeft | Qt::AlignTop});
        return;
    }
    // A value of -1 stands for none, with a margin for rounding; 0 counts as a value.
    const bool hasValue = std::abs(part.schValueOfElement + 1) >= 0.001f;
    if (!hasValue && !part.schUnit)
        return renderLabel({title, center, size / 3, 0, Qt::AlignHCenter | Qt::AlignBaseline});
    // A part that takes a value, such as a new resistor, keeps the place of its value free.
    renderLabel({title, center.add(NAME_OFFSET), size / 2, 0, Qt::AlignHCenter | Qt::AlignBottom});
    renderLabel(
        {part.toDisplayString(u"##.#"), center.minus(NAME_OFFSET), size / 2, 0, Qt::AlignHCenter | Qt::AlignTop});
}

void SchematicObjectRenderer::renderPinLabels(const SchematicElement& part) {
    // The labels turn with the part, but never stand on their heads.
    const float rotation = std::fmod(std::nearbyint(part.schRotation), 180.0f);
    for (const Pin& pin : part.schSymbol->pins) {
        const auto place = part.getPinTextLocationAndAlignment(pin.pinNumber);
        if (place && pin.schematicRenderPin) {
            renderLabel({pin.schematicRenderPin->name, place->anchor, PIN_FONT_SIZE * CAPITAL_HEIGHT, rotation,
                         sideOf(place->alignment) | Qt::AlignVCenter});
        }
    }
}

void SchematicObjectRenderer::renderLabel(Label label) {
    // Callers leave out colour and depth. An empty text, as for a part without a title, is dropped
    // here, so they need no check.
    label.color = SchematicEditorColor::TEXT;
    label.depth = m_depth;
    if (!label.text.isEmpty())
        m_texts.renderLabel(label);
}

} // namespace lumetra
