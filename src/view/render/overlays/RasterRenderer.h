#pragma once

#include "editor/camera/Viewport.h"
#include "view/render/mesh/LineRenderer.h"

namespace lumetra {

/// Draws grids as crisp hairlines, and only the lines that are in view.
class RasterRenderer {
public:
    RasterRenderer(Drawing& drawing, const Viewport& viewport) : m_drawing(drawing), m_viewport(viewport) {}

    /// The board's surface, raster and frame.
    void renderRaster(const ContainerRectangle& board, float rasterSize);

    /// Lines `step` apart across `area`, counted from its lower-left corner. Where they would run together on the
    /// screen, only every second, fourth, ... line is drawn.
    void renderGrid(const ContainerRectangle& area, float step, Color color, float depth);

private:
    MetricCoord onPixelCenter(MetricCoord coord) const;

    Drawing& m_drawing;
    Viewport m_viewport;
};

} // namespace lumetra
