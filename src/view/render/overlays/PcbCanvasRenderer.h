#pragma once

#include "editor/camera/Viewport.h"
#include "view/render/mesh/Pens.h"

#include <QRectF>

#include <optional>

namespace lumetra {

struct CrossHair;
struct Ruler;

/// Draws what the tools show over the design. Lines and labels keep their size on the screen at every zoom.
class PcbCanvasRenderer : private Pens {
public:
    PcbCanvasRenderer(Drawing& drawing, const Viewport& viewport) : Pens(drawing), m_viewport(viewport) {}

    void renderCrosshair(const CrossHair& crossHair);
    void RenderSelectionRectangle(const std::optional<ContainerRectangle>& box);
    void renderRuler(const Ruler& ruler);

private:
    void renderErrorText(MetricCoord center);
    void renderRulerValues(const Ruler& ruler);
    /// Draws a dark plate of that many pixels above and left of `point`, or as near there as the view allows, and
    /// returns the room inside it.
    QRectF renderPlate(MetricCoord point, QSizeF contentSize);
    Label label(const QString& text, QPointF viewPoint, Qt::Alignment side, Color color) const;
    static float pixelWidthOf(const QString& text);

    Viewport m_viewport;
};

} // namespace lumetra
