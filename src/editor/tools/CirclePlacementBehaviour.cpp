/*
 * Shapes a preview circle between press and release and commits a copy on release. While no centre
 * is set, the circle sits at the pointer with radius 0.
 */
#include "editor/tools/CirclePlacementBehaviour.h"

#include "base/PcbLog.h"
#include "model/elements/Circle.h"

namespace lumetra {

CirclePlacementBehaviour::CirclePlacementBehaviour() : PlacementBehaviour(Circle::createFromPrototype(), "bt_circle") {}

FilledCirclePlacementBehaviour::FilledCirclePlacementBehaviour()
    : CirclePlacementBehaviour(FilledCircle::createFromPrototype(), "bt_filled_circle") {}

void CirclePlacementBehaviour::Activate(MetricCoord coord) {
    PlacementBehaviour::Activate(coord);
    PcbLog::d(logTag(), "circle placement activated");
}

void CirclePlacementBehaviour::MouseButtonDown(MetricCoord coord) {
    m_center = coord;
    MouseMove(coord);
}

void CirclePlacementBehaviour::MouseMove(MetricCoord coord) {
    showCrossHair(coord);
    auto& circle = preview<CircleBasedObject>();
    circle.centerCoord = m_center.value_or(coord);
    // A centre at (0, 0) and a pointer at (3, 4) give radius 5; without a centre the distance is
    // from the pointer to itself.
    circle.radius = circle.centerCoord.calculateDistance(coord);
    showPreview();
}

void CirclePlacementBehaviour::MouseButtonUp(MetricCoord) {
    // A release without a centre places nothing but still hides the preview.
    if (m_center)
        commit(copyOfPreview());
    Cancel();
}

void CirclePlacementBehaviour::Cancel() {
    m_center.reset();
    hidePreview();
}

} // namespace lumetra
