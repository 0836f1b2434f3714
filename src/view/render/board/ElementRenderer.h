#pragma once

#include "view/render/board/CurveRenderer.h"

namespace lumetra {

class MeasurementObject;
class OutlineObject;
class PCBElement;
class Pad;
class PositionablePcbElement;
class ConnectablePcbElement;
class TrackBasedObject;
struct PositionableBasicShape;

/// Draws elements as the layout editor shows them. The picture of an element depends on nothing but the element and the
/// visibility of layers, so it can be kept until one of those changes; rubber wires are the `NetRenderer`'s.
class ElementRenderer : private Pens {
public:
    enum class Look {
        Stored,
        /// Of what a tool is about to place.
        Preview,
        /// Without any mark of selection.
        Plain,
    };

    ElementRenderer(Drawing& drawing, Look look) : Pens(drawing), m_curves(drawing), m_look(look) {}

    void renderPcbElement(const PCBElement& element);

private:
    ElementStyle styleOf(const PCBElement& element, PCBLayer layer) const;
    void renderOnLayer(const PCBElement& element, const ElementStyle& style);

    void renderTrack(const CoordList& points, float width, const ElementStyle& style);
    void renderPreviewTrack(const CoordList& points, float width, PCBLayer layer, bool isValid);
    void renderHandles(const CoordList& points, float width, float depth, Color color);
    void renderPolygon(const OutlineObject& polygon, const ElementStyle& style);
    void renderRectangle(const OutlineObject& rectangle, const ElementStyle& style);
    void renderMeasurementObject(const MeasurementObject& measurement);

    void renderPad(const Pad& pad);
    void renderCopper(const ConnectablePcbElement& pad, const PositionableBasicShape& shape);
    void renderShape(const PositionablePcbElement& pad, const PositionableBasicShape& shape, float depth, Color color);

    CurveRenderer m_curves;
    Look m_look;
};

} // namespace lumetra
