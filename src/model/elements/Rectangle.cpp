/*
 * Reshapes a rectangle at any angle by one dragged corner, and stores and creates rectangles.
 * Dragging works on a copy of the corners, which is handed to `setPoints` whole.
 */
#include "model/elements/Rectangle.h"

#include "model/geometry/GeometricHelper.h"
#include "model/json/StoredFields.h"
#include "model/store/PcbEditorSettings.h"

namespace lumetra {
namespace {

constexpr size_t CORNERS = 4;

} // namespace

void RectangleBasedObject::modifyBreakPointWithOffset(int breakpointNumber, MetricCoord offset) {
    // The index arithmetic below wraps at four, so a list of any other length is left unchanged.
    if (!checkBreakPoint(breakpointNumber) || coordList.size() != CORNERS)
        return;
    // The offset is split along the rectangle's own axes, and each neighbour follows along one of them.
    const float direction = GeometricHelper::getAngleForCirclePointInDegree(coordList[3], coordList[2]);
    // Turning the offset back by the edge's angle lets its x be read as the part along that edge.
    const MetricCoord own = offset.rotateAroundCenterPoint({}, -direction);
    const MetricCoord along = MetricCoord{own.x, 0}.rotateAroundCenterPoint({}, direction);
    const MetricCoord across = offset.minus(along);

    CoordList corners = coordList;
    const auto move = [&](size_t step, MetricCoord by) {
        MetricCoord& corner = corners[(size_t(breakpointNumber) + step) % CORNERS];
        corner = corner.add(by);
    };
    // A neighbour takes the part that keeps their shared edge parallel. With corners (0,0), (4,0),
    // (4,2), (0,2), dragging corner 0 by (1,0.5) moves corner 1 to (4,0.5) and corner 3 to (1,2).
    const bool isEven = breakpointNumber % 2 == 0;
    move(0, offset);
    move(1, isEven ? across : along);
    move(3, isEven ? along : across);
    setPoints(std::move(corners));
}

void RectangleBasedObject::storedFields(StoredFields& fields) {
    OutlineObject::storedFields(fields);
    // Checked after the base has handled the points; longer lists pass too, but their corners
    // cannot be dragged.
    fields.require(coordList.size() >= CORNERS);
}

std::shared_ptr<Rectangle> Rectangle::makePrototype() {
    return std::make_shared<Rectangle>(CoordList(CORNERS), DEFAULT_WIDTH, PcbEditorSettings::Instance().ActiveLayer());
}

std::shared_ptr<FilledRectangle> FilledRectangle::makePrototype() {
    return std::make_shared<FilledRectangle>(CoordList(CORNERS), DEFAULT_WIDTH,
                                             PcbEditorSettings::Instance().ActiveLayer());
}

void FilledRectangle::storedFields(StoredFields& fields) {
    fields.add("isOutLineNeeded", isOutLineNeeded);
    RectangleBasedObject::storedFields(fields);
}

} // namespace lumetra
