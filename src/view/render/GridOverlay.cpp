/*
 * Draws a board rectangle with up to two grids as one overlay. A changed property or a camera
 * movement requests a polish, and refresh builds the whole drawing anew.
 */
#include "view/render/GridOverlay.h"

#include "editor/camera/CameraController.h"
#include "view/render/BoardColors.h"
#include "view/render/mesh/ShapeRenderer.h"
#include "view/render/overlays/RasterRenderer.h"

namespace lumetra {

GridOverlay::GridOverlay(QQuickItem* parent) : MeshItem(parent) {
    connect(this, &GridOverlay::gridChanged, this, &QQuickItem::polish);
    connect(&CameraController::Instance(), &CameraController::changed, this, &QQuickItem::polish);
}

Viewport GridOverlay::viewport() const {
    Viewport viewport = CameraController::Instance().viewport();
    // Keeps the camera's view but replaces its size with that of this item.
    viewport.pixels = size();
    return viewport;
}

void GridOverlay::refresh(const Viewport& viewport) {
    const MetricCoord board{m_boardSizeX, m_boardSizeY};
    const MetricCoord start{m_startX, m_startY};
    const ContainerRectangle area(start, start.add(board));

    Drawing drawing;
    // Placed by its centre: 80 by 50 is centred on (40, 25) and so begins at the origin, whatever
    // the start.
    ShapeRenderer(drawing).renderRectangularShape(board.multiply(0.5f), board.x, board.y, 0, toColor(m_boardColor));
    RasterRenderer raster(drawing, viewport);
    // Every second line of the sub grid coincides with a main line, so the main grid is added
    // after it.
    if (m_showSub)
        raster.renderGrid(area, m_rasterSize / 2, toColor(m_subColor), 0);
    if (m_showMain)
        raster.renderGrid(area, m_rasterSize, toColor(m_mainColor), 0);
    scene().setOverlay(this, std::move(drawing));
}

} // namespace lumetra
