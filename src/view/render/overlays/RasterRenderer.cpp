/*
 * Paints the board's surface, then its raster, then its frame. `renderGrid` also works alone: it
 * thins out a step that is too fine for the zoom, clips the area to the view and draws the
 * remaining lines at the stops that `stopsBetween` lists. Grid lines and frame corners pass
 * through `onPixelCenter`, which keeps them sharp.
 */
#include "view/render/overlays/RasterRenderer.h"

#include "base/PcbLog.h"
#include "model/layers/PCBLayer.h"
#include "view/render/BoardColors.h"
#include "view/render/mesh/ShapeRenderer.h"

#include <cmath>

namespace lumetra {
namespace {

constexpr auto LOGTAG = "RASTER";
constexpr float SMALLEST_RASTER_MM = 0.001f;
constexpr double SMALLEST_GAP_PIXELS = 7;

/// The points `origin` + n * `step` from `first` to `last`.
std::vector<float> stopsBetween(float first, float last, float origin, double step) {
    // Float rounding must not lose a line that lies exactly on an edge.
    constexpr double slack = 1e-4;
    // With first 3, last 10, origin 0 and step 2.5 the indices run from 2 to 4 and give 5, 7.5 and
    // 10. With last 4 the count is 0 and the list stays empty.
    const double firstIndex = std::ceil((first - origin) / step - slack);
    const double count = std::floor((last - origin) / step + slack) - firstIndex + 1;
    std::vector<float> stops;
    if (count > 0)
        stops.reserve(size_t(count));
    // Each stop is computed from its index instead of by repeated addition, so rounding errors do
    // not add up across the grid.
    for (int index = 0; index < count; ++index)
        stops.push_back(float(origin + (firstIndex + index) * step));
    return stops;
}

} // namespace

void RasterRenderer::renderRaster(const ContainerRectangle& board, float rasterSize) {
    const float depth = PCBLayer::BOARDRASTER_HELPER.renderingZDepth();
    ShapeRenderer(m_drawing).renderRectangularShape(board.CenterCoord(), board.getWidth(), board.getHeight(),
                                                    PCBLayer::BOARD.renderingZDepth(), BoardColors::SURFACE);
    // A negative size of larger magnitude gets past this test, but `renderGrid` then draws nothing
    // for it.
    if (std::abs(rasterSize) < SMALLEST_RASTER_MM)
        PcbLog::d(LOGTAG, "Cannot render board, RasterSize is 0 !!!");
    else
        renderGrid(board, rasterSize, BoardColors::RASTER, depth);

    LineRenderer(m_drawing).renderFrame({onPixelCenter(board.Topleft()), onPixelCenter(board.BottomRight())},
                                        {.color = BoardColors::FRAME, .depth = depth});
}

void RasterRenderer::renderGrid(const ContainerRectangle& area, float step, Color color, float depth) {
    const ContainerRectangle visible = m_viewport.visibleArea();
    // Written as a negation so that NaN is rejected too. A step of 0 or less would keep the
    // doubling below from ending.
    if (!(step > 0) || !visible.doesOverlap(area))
        return;

    double shownStep = step;
    // Doubling keeps a subset of the original lines, so those that remain do not shift when the
    // zoom changes. At 0.2 mm per pixel the gap must be 1.4 mm: a step of 0.5 goes to 1 and then
    // 2, every fourth line.
    while (shownStep < SMALLEST_GAP_PIXELS * m_viewport.millimetresPerPixel())
        shownStep *= 2;

    const float left = std::max(area.left(), visible.left());
    const float right = std::min(area.right(), visible.right());
    const float bottom = std::max(area.bottom(), visible.bottom());
    const float top = std::min(area.top(), visible.top());
    LineRenderer lines(m_drawing);
    const Stroke stroke{.color = color, .depth = depth};
    // Counted from the edge of the area, not of the visible part, so the lines stay in place on
    // the board while the view moves.
    for (const float x : stopsBetween(left, right, area.left(), shownStep))
        lines.renderLine(onPixelCenter({x, bottom}), onPixelCenter({x, top}), stroke);
    for (const float y : stopsBetween(bottom, top, area.bottom(), shownStep))
        lines.renderLine(onPixelCenter({left, y}), onPixelCenter({right, y}), stroke);
}

MetricCoord RasterRenderer::onPixelCenter(MetricCoord coord) const {
    // Rounds in view space: both 12.2 and 12.8 become 12.5, the middle of pixel 12.
    const QPointF point = m_viewport.toView(coord);
    return m_viewport.toWorld({std::floor(point.x()) + 0.5, std::floor(point.y()) + 0.5});
}

} // namespace lumetra
