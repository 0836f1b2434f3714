#pragma once

#include "view/render/board/ElementStyle.h"
#include "view/render/mesh/Pens.h"

namespace lumetra {

class ArcBasedObject;
class CircleBasedObject;

/// Draws arcs and circles, with their measures while they are selected or being placed.
class CurveRenderer : private Pens {
public:
    using Pens::Pens;

    void renderArc(const ArcBasedObject& arc, const ElementStyle& style);
    void renderFilledArc(const ArcBasedObject& arc, const ElementStyle& style);
    void renderCircle(const CircleBasedObject& circle, const ElementStyle& style);
    void renderFilledCircle(const CircleBasedObject& circle, const ElementStyle& style);

private:
    /// The sizes of an annotation, which grow a little with the element's line.
    struct Marks {
        explicit Marks(float lineWidth) : width(0.05f + 0.005f * lineWidth), radius(0.5f + 0.05f * lineWidth) {}

        float width;
        float radius;
    };

    void renderRing(const CircleBasedObject& circle, const ElementStyle& style);
    /// The measures and the handle.
    void markCircle(const CircleBasedObject& circle, const ElementStyle& style);
    void renderEndCaps(const ArcBasedObject& arc, const ElementStyle& style, bool highlighted);
    void renderChord(const ArcBasedObject& arc, const ElementStyle& style);
    void annotateArc(const ArcBasedObject& arc, MetricCoord center);
    void annotateCircle(const CircleBasedObject& circle);
    /// From the centre to the point of the circle in the direction `angle`.
    void renderRadiusArrow(MetricCoord center, float radius, float angle, Marks marks);
    void renderMeasure(const QString& text, MetricCoord position, float rotation, float size, Qt::Alignment alignment);
};

} // namespace lumetra
