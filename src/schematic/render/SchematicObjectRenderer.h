#pragma once

#include "model/elements/ElementFwd.h"
#include "view/render/mesh/Pens.h"

namespace lumetra {

class SchematicElement;
struct Pin;
struct SchematicRenderLine;
struct SchematicRenderPin;

/// Draws the sheet's side of elements: symbols with their texts, wires and junctions.
class SchematicObjectRenderer : private Pens {
public:
    /// What is selected comes in front of the design, and the tools' previews and highlights in front of both.
    enum class Level { Design, Overlay };
    static constexpr float GRID_DEPTH = 100;

    SchematicObjectRenderer(Drawing& drawing, Level level) : Pens(drawing), m_level(level) {}

    /// Nothing for an element that is only on the board. `title` is the name to show for a part.
    void renderElement(const PCBElement& element, const QString& title = {});
    /// The pin that the wire tool would connect to.
    void renderPinSelection(const SchematicElement& element, const Pin& pin);

private:
    void renderSingleSchematicElementSymbol(const PCBElement& part);
    void renderSinglePin(const SchematicRenderPin& pin, MetricCoord origin, Color lineColor, Color circleColor);
    void renderSingleLine(const SchematicRenderLine& line, MetricCoord origin, Color color);
    void renderDashedCircle(MetricCoord center, float radius, int dashes, float width, Color color);
    void renderWire(const Track& wire);
    void renderJunction(const Junction& junction);
    void renderNameAndValue(const SchematicElement& part, const QString& title);
    void renderPinLabels(const SchematicElement& part);
    void renderLabel(Label label);

    Level m_level;
    float m_depth = 0;
};

} // namespace lumetra
