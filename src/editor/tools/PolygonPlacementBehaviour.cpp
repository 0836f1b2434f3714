/*
 * Collects corners in a list whose last entry follows the pointer. The preview outline is derived
 * from that list, so each change to the corners must end in show(), which also updates the apply
 * button.
 */
#include "editor/tools/PolygonPlacementBehaviour.h"

#include "editor/InputDispatcher.h"
#include "editor/tools/ShapeCheck.h"
#include "model/elements/Polygon.h"
#include "model/geometry/GeometricHelper.h"

namespace lumetra {
namespace {

constexpr size_t FEWEST_CORNERS = 3;

} // namespace

PolygonPlacementBehaviour::PolygonPlacementBehaviour()
    : PlacementBehaviour(Polygon::createFromPrototype(), "bt_area") {}

bool PolygonPlacementBehaviour::Apply() {
    // The moving corner counts too: two clicks and a move to a third point are enough.
    if (m_corners.size() < FEWEST_CORNERS)
        return false;
    const auto polygon = elementCast<Polygon>(copyOfPreview());
    polygon->simplify();
    m_corners.clear();
    m_cornersAtPress.clear();
    show();
    if (hasUsableShape(*polygon))
        commit(polygon);
    // True even if the shape was refused, since the corners are used up either way.
    return true;
}

void PolygonPlacementBehaviour::MouseButtonDown(MetricCoord coord) {
    m_cornersAtPress = m_corners;
    // The added corner lies on the one just fixed until the next move drags it away. An outline
    // that crosses itself gains none, so its last corner stays movable.
    if (GeometricHelper::isPolygonSimple(preview<Polygon>().coordList))
        m_corners.push_back(coord);
    show();
}

void PolygonPlacementBehaviour::MouseMove(MetricCoord coord) {
    showCrossHair(coord);
    if (!m_corners.empty())
        m_corners.pop_back();
    m_corners.push_back(coord);
    show();
}

void PolygonPlacementBehaviour::Cancel() {
    m_corners = m_cornersAtPress;
    show();
}

void PolygonPlacementBehaviour::show() {
    CoordList& outline = preview<Polygon>().coordList;
    outline = m_corners;
    const bool isClosed = m_corners.size() >= FEWEST_CORNERS;
    // Corners A, B, C become the outline A, B, C, A.
    if (isClosed)
        outline.push_back(m_corners.front());
    showAppLyBtn(isClosed && input().isTouchInput());
    if (outline.empty())
        hidePreview();
    else
        showPreview();
}

} // namespace lumetra
