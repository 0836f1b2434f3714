/*
 * Moves one leg of a wire sideways with the pointer and simplifies the route at the end. Each move
 * rewinds the live edit and works out the leg and its offset again from the press, so the result
 * depends on the latest point and not on the way there. The wire is looked up by its uuid each
 * time instead of being held.
 */
#include "schematic/tools/SectionDrag.h"

#include "model/geometry/SegmentGeometricHelper.h"
#include "model/store/ElementEdit.h"
#include "model/store/PCBElementsHolder.h"

namespace lumetra {
namespace {

/// The index of the second point of the nearest leg that has a length.
std::optional<size_t> nearestLeg(const CoordList& route, MetricCoord point) {
    std::optional<size_t> nearest;
    float limit = std::numeric_limits<float>::max();
    for (size_t i = 1; i < route.size(); ++i) {
        const float distance = SegmentGeometricHelper::getDistanceToSegment(point, route[i - 1], route[i]);
        // The strict comparison keeps the earlier of two equally near legs, as for a press on
        // their shared corner.
        if (distance < limit && !route[i - 1].isEqual(route[i])) {
            limit = distance;
            nearest = i;
        }
    }
    return nearest;
}

void moveLegSideways(Track& wire, size_t leg, MetricCoord offset) {
    CoordList& route = wire.schematicCoordList;
    // A leg that runs mainly along x moves only in y, any other only in x.
    const MetricCoord along = route[leg].minus(route[leg - 1]);
    (std::abs(along.x) > std::abs(along.y) ? offset.x : offset.y) = 0;
    if (offset == MetricCoord())
        return;

    // The old corners stay where they are still needed, as on a pin.
    const ElementEdit edit(wire);
    // A leg from (0,0) to (10,0) with the offset (3,2) moves by (0,2), and the route becomes
    // (0,0), (0,2), (10,2), (10,0).
    route.insert(route.begin() + ptrdiff_t(leg), {route[leg - 1].add(offset), route[leg].add(offset)});
    // Repeats until a pass leaves the number of points as it was.
    for (size_t count = 0; std::exchange(count, route.size()) != route.size();)
        wire.eliminateIntermediateBreakpoints();
}

} // namespace

std::shared_ptr<Track> SectionDrag::wire() const {
    return elementCast<Track>(PCBElementsHolder::Instance().FindElementByUuid(m_wireUuid));
}

void SectionDrag::moveTo(MetricCoord coord) {
    if (!m_edit.isActive())
        return;
    // The rewind comes before the tap test, so a pointer that returns to the press puts the leg
    // back.
    m_edit.rewind();
    const auto dragged = wire();
    if (!dragged || isTap(coord))
        return;
    if (const auto leg = nearestLeg(dragged->schematicCoordList, m_press))
        moveLegSideways(*dragged, *leg, coord.minus(m_press));
}

void SectionDrag::finish() {
    m_edit.finish([this] {
        if (const auto dragged = wire())
            dragged->simplifySchematicWire();
    });
}

} // namespace lumetra
