#include "model/elements/Polygon.h"

#include "model/geometry/GeometricHelper.h"
#include "model/json/StoredFields.h"
#include "model/store/PcbEditorSettings.h"

namespace lumetra {
namespace {

/// The tip of a spike counts, although it encloses nothing.
bool isCorner(MetricCoord before, MetricCoord point, MetricCoord after) {
    return GeometricHelper::isTriangle(before, point, after) || before.isEqual(after);
}

} // namespace

std::shared_ptr<Polygon> Polygon::makePrototype() {
    return std::make_shared<Polygon>(CoordList(), DEFAULT_WIDTH, PcbEditorSettings::Instance().ActiveLayer());
}

void Polygon::modifyBreakPointWithOffset(int breakpointNumber, MetricCoord offset) {
    if (!checkBreakPoint(breakpointNumber))
        return;
    CoordList points = coordList;
    const auto index = size_t(breakpointNumber);
    const MetricCoord moved = points[index].add(offset);
    if ((index == 0 || index == points.size() - 1) && points.front().isEqual(points.back()))
        points.front() = points.back() = moved;
    points[index] = moved;
    setPoints(std::move(points));
}

bool Polygon::simplify() {
    const size_t countBefore = coordList.size();
    if (countBefore < 3)
        return false;
    const CoordList distinct = pointsWithoutRepeats();
    CoordList ring{distinct.front()};
    for (size_t i = 1; i + 1 < distinct.size(); ++i) {
        if (isCorner(distinct[i - 1], distinct[i], distinct[i + 1]))
            ring.push_back(distinct[i]);
    }
    ring.push_back(distinct.back());
    if (!ring.back().isEqual(distinct.front()))
        ring.push_back(distinct.front());
    setPoints(std::move(ring));
    return coordList.size() != countBefore;
}

void Polygon::storedFields(StoredFields& fields) {
    fields.add("isOutLineNeeded", isOutLineNeeded);
    OutlineObject::storedFields(fields);
}

} // namespace lumetra
