/*
 * Stretches a preview rectangle between a fixed first corner and the pointer. The first corner is
 * the only state: it is set by a press and cleared by a successful release or a cancel. The same
 * area check colours the crosshair and decides whether a release places anything.
 */
#include "editor/tools/RectanglePlacementBehaviour.h"

#include "model/elements/Rectangle.h"
#include "model/geometry/GeometricHelper.h"
#include "model/geometry/MathLogic.h"

namespace lumetra {

RectanglePlacementBehaviour::RectanglePlacementBehaviour()
    : PlacementBehaviour(Rectangle::createFromPrototype(), "bt_rect") {}

FilledRectanglePlacementBehaviour::FilledRectanglePlacementBehaviour()
    : RectanglePlacementBehaviour(FilledRectangle::createFromPrototype(), "bt_filled_rect") {}

void RectanglePlacementBehaviour::MouseButtonDown(MetricCoord coord) {
    m_firstCorner = m_firstCorner.value_or(coord);
    stretchTo(coord);
}

void RectanglePlacementBehaviour::MouseMove(MetricCoord coord) {
    // The corner is tested first because spansArea() reads it unconditionally.
    showCrossHair(coord, !m_firstCorner || spansArea(coord));
    if (m_firstCorner)
        stretchTo(coord);
}

void RectanglePlacementBehaviour::MouseButtonUp(MetricCoord coord) {
    if (!m_firstCorner || !spansArea(coord))
        return;
    commit(copyOfPreview());
    Cancel();
}

void RectanglePlacementBehaviour::Cancel() {
    m_firstCorner.reset();
    hidePreview();
}

bool RectanglePlacementBehaviour::spansArea(MetricCoord opposite) const {
    // Both sides need a length: from (1, 1), the point (5, 1) gives only a line and fails, while
    // (5, 3) passes.
    return !MathLogic::isEqual(m_firstCorner->x, opposite.x) && !MathLogic::isEqual(m_firstCorner->y, opposite.y);
}

void RectanglePlacementBehaviour::stretchTo(MetricCoord opposite) {
    const MetricCoord first = *m_firstCorner;
    // For (1, 1) and (5, 3) the corners passed in are (1, 1), (5, 1), (5, 3), (1, 3), in sequence
    // around the outline.
    preview<RectangleBasedObject>().coordList =
        GeometricHelper::GetOrderedCoordsForRect({first, {opposite.x, first.y}, opposite, {first.x, opposite.y}});
    showPreview();
}

} // namespace lumetra
