#pragma once

#include "view/render/mesh/RendererBase.h"

#include <span>

namespace lumetra {

class ContainerRectangle;

struct Stroke {
    enum class Ends { Round, Flat };

    /// Half the width, in millimetres.
    float radius = 0;
    Color color;
    float depth = 0;
    /// Of every segment, so round ends also make round joins.
    Ends ends = Ends::Round;
    /// Half the least width on the screen, in pixels. With no `radius` the line is as wide at every zoom.
    float pixelRadius = RendererBase::HAIRLINE_RADIUS;
};

/// Strokes lines, which are painted over the shapes of their depth.
class LineRenderer : public RendererBase {
public:
    explicit LineRenderer(Drawing& drawing) : RendererBase(drawing, DrawOrder::Stage::Lines) {}

    void renderLine(MetricCoord start, MetricCoord end, const Stroke& stroke);
    void renderPolyline(std::span<const MetricCoord> points, const Stroke& stroke);
    /// Also joins the last point to the first.
    void renderLoop(std::span<const MetricCoord> points, const Stroke& stroke);
    void renderFrame(const ContainerRectangle& box, const Stroke& stroke);
};

} // namespace lumetra
