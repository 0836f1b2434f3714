/*
 * Implements what elements made of a point list share: segments, transformations, breakpoints and
 * clean-up. The transformations compute a whole new list and hand it to setPoints, which records
 * an edit only if something changed. Breakpoint handling first looks for a point under the touch,
 * may insert one, and returns an index that modifyBreakPointWithOffset can then take.
 */
#include "model/elements/TrackBasedObject.h"

#include "base/PcbLog.h"
#include "model/geometry/CoordListHelper.h"
#include "model/json/StoredFields.h"

namespace lumetra {
namespace {

constexpr auto LOGTAG = "Track";

// Returns the first point within reach, not the nearest. The comparison is strict: for a width of
// 1 the reach is 0.5, and a point exactly 0.5 away is missed.
std::optional<int> findNear(const CoordList& points, MetricCoord touch, float distance) {
    const auto found =
        std::ranges::find_if(points, [&](MetricCoord point) { return point.calculateDistance(touch) < distance; });
    return found == points.end() ? std::nullopt : std::optional(int(found - points.begin()));
}

} // namespace

TrackBasedObject::TrackBasedObject(CoordList coordList, float width, PCBLayer layer)
    : LineBasedObject(width, layer), coordList(std::move(coordList)) {}

std::vector<LinePrimitive> TrackBasedObject::GetLinePrimitives() const {
    std::vector<LinePrimitive> segments;
    // Counting from 1 makes an empty list or a single point yield no segments, with no size() - 1
    // that would wrap round at zero.
    for (size_t i = 1; i < coordList.size(); ++i)
        segments.push_back({coordList[i - 1], coordList[i]});
    return segments;
}

CoordList TrackBasedObject::CalculateMiddlePoints() const {
    CoordList middles;
    for (const auto& [start, end] : GetLinePrimitives())
        middles.push_back(start.getMiddlePoint(end));
    return middles;
}

CoordList TrackBasedObject::getCoordListForRender() const {
    CoordList outline = coordList;
    // front() on an empty list is undefined, so an empty track gives an empty outline.
    if (!coordList.empty())
        outline.push_back(coordList.front());
    return outline;
}

std::vector<ContainerRectangle> TrackBasedObject::getRectanglesOfEndpoints() const {
    if (coordList.size() < 2)
        return {};
    return {ContainerRectangle(coordList.front(), width), ContainerRectangle(coordList.back(), width)};
}

void TrackBasedObject::moveWithOffset(MetricCoord offsetVector) {
    // An offset that leaves the points unchanged records no edit, because setPoints compares
    // first.
    setPoints(CoordListHelper::moveWithOffset(offsetVector, coordList));
}

void TrackBasedObject::mirrorVertical(MetricCoord centerCoord) {
    setPoints(CoordListHelper::mirrorVertical(centerCoord, coordList));
}

void TrackBasedObject::mirrorHorizontal(MetricCoord centerCoord) {
    setPoints(CoordListHelper::mirrorHorizontal(centerCoord, coordList));
}

void TrackBasedObject::rotate(MetricCoord centerCoord, float rotationAngle) {
    setPoints(CoordListHelper::rotate(centerCoord, rotationAngle, coordList));
}

std::optional<MetricCoord> TrackBasedObject::getRelevantCoordForSnapping() const {
    return coordList.empty() ? std::nullopt : std::optional(coordList.front());
}

std::optional<ContainerRectangle> TrackBasedObject::hitBox() const {
    if (coordList.empty())
        return std::nullopt;
    return CoordListHelper::ContainerRectangle(width / 2, coordList);
}

std::optional<int> TrackBasedObject::getBreakPointAtCoord(MetricCoord touchCoord) {
    // Existing points come before middles; otherwise a touch near both on a short segment would
    // insert another point instead of picking the one there.
    if (const std::optional<int> point = findPointAt(touchCoord))
        return point;
    const CoordList middles = CalculateMiddlePoints();
    const std::optional<int> segment = findNear(middles, touchCoord, width / 2);
    if (!segment)
        return std::nullopt;
    // Opened only once a segment is hit, so a touch that misses leaves no edit.
    const ElementEdit edit(*this);
    // Middle i lies between points i and i + 1, so the new point goes to i + 1. For (0,0), (10,0),
    // (10,10), a touch at (10,5) hits segment 1, and the point is inserted at index 2, which is
    // returned.
    coordList.insert(coordList.begin() + *segment + 1, middles[size_t(*segment)]);
    return *segment + 1;
}

void TrackBasedObject::modifyBreakPointWithOffset(int breakpointNumber, MetricCoord offset) {
    // The index is checked before the helper is given it.
    if (checkBreakPoint(breakpointNumber))
        setPoints(CoordListHelper::modifyBreakPoint(offset, breakpointNumber, coordList));
}

void TrackBasedObject::storedFields(StoredFields& fields) {
    fields.add("coordList", coordList);
    LineBasedObject::storedFields(fields);
}

std::optional<int> TrackBasedObject::findPointAt(MetricCoord touchCoord) const {
    return findNear(coordList, touchCoord, width / 2);
}

bool TrackBasedObject::checkBreakPoint(int breakpointNumber) const {
    // std::ssize keeps the comparison between signed numbers, as the index may be negative.
    if (breakpointNumber >= 0 && breakpointNumber < std::ssize(coordList))
        return true;
    PcbLog::d(LOGTAG, "Cannot modify breakpoinnt [{0}], because coordlist count is {1}, return", breakpointNumber,
              coordList.size());
    return false;
}

CoordList TrackBasedObject::pointsWithoutRepeats() const {
    CoordList points;
    for (size_t i = 0; i < coordList.size(); ++i) {
        // Each point is compared with its successor and dropped if equal, so A A B B becomes A B.
        // The last point has no successor and is kept, so a list that is not empty never becomes
        // empty.
        if (i + 1 == coordList.size() || !coordList[i].isEqual(coordList[i + 1]))
            points.push_back(coordList[i]);
    }
    return points;
}

// The list is taken by value, so callers may build it from coordList itself. Subclasses should
// change points through here or open their own ElementEdit first.
void TrackBasedObject::setPoints(CoordList points) {
    // This must come before the edit is opened, or an unchanged list would be recorded as a
    // change.
    if (points == coordList)
        return;
    const ElementEdit edit(*this);
    coordList = std::move(points);
}

} // namespace lumetra
