#include "model/elements/SchematicWire.h"

#include "base/PcbLog.h"
#include "model/elements/Junction.h"
#include "model/elements/RouteSearch.h"
#include "model/elements/Track.h"
#include "model/elements/WireRoute.h"
#include "model/geometry/SegmentGeometricHelper.h"
#include "model/json/StoredFields.h"
#include "model/store/PCBElementsHolder.h"

#include <limits>

namespace lumetra {
namespace {

constexpr auto LOGTAG = "PCBElement";
constexpr float HIT_DISTANCE = 0.3f;

using Link = std::optional<PinSelectionHolder>;

WireRoute routeOf(const SchematicWire& wire) {
    const auto positionOf = [](const Link& link) { return link ? link->getPinPosition() : std::nullopt; };
    return {wire.schematicCoordList, wire.IsBreakpointMirrored, positionOf(wire.connectedPin1),
            positionOf(wire.connectedPin2)};
}

/// It is an edit only when the points come out different.
void reroute(SchematicWire& wire, const std::function<void(WireRoute&)>& change) {
    WireRoute route = routeOf(wire);
    change(route);
    wire.IsBreakpointMirrored = route.isBendMirrored;
    if (route.points == wire.schematicCoordList)
        return;
    const ElementEdit edit(wire);
    wire.schematicCoordList = std::move(route.points);
}

/// Whether the box of all the drawing, placed at `at`, meets `reach`: most parts lie far from a route, and cutting a
/// drawing into bodies takes longer.
bool isDrawnWithin(const Symbol& symbol, MetricCoord at, const ContainerRectangle& reach) {
    if (symbol.schematicRenderLines.empty())
        return false;
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    float bottom = left;
    float top = right;
    for (const SchematicRenderLine& line : symbol.schematicRenderLines) {
        left = std::min({left, line.start.x, line.end.x});
        right = std::max({right, line.start.x, line.end.x});
        bottom = std::min({bottom, line.start.y, line.end.y});
        top = std::max({top, line.start.y, line.end.y});
    }
    return reach.doesOverlap({left + at.x, right + at.x, bottom + at.y, top + at.y});
}

/// The leads of the part's pins within `reach` on the sheet, those that `isOwn` names among the obstacles' own.
void addLeads(const SchematicElement& part, const ContainerRectangle& reach,
              const std::function<bool(const QString&)>& isOwn, RouteObstacles& obstacles) {
    // Most pins lie far from the route, and turning a lead takes longer than a look at where its pin is.
    float longest = 0;
    for (const Pin& pin : part.schSymbol->pins)
        longest = std::max(longest, pin.schematicRenderPin ? std::abs(pin.schematicRenderPin->length) : 0.0f);
    const ContainerRectangle near = reach.grow(longest + RouteObstacles::LEAD_FRONT + RouteObstacles::LEAD_CLEARANCE);
    for (const Pin& pin : part.schSymbol->pins) {
        if (!pin.schematicRenderPin || !near.Contains(pin.getAbsolutePosition(part)))
            continue;
        const LinePrimitive stroke = pin.schematicRenderPin->stroke();
        const Lead lead(stroke.Start.add(part.sheetPosition()), stroke.End.add(part.sheetPosition()));
        if (reach.doesOverlap(lead.reach))
            (isOwn(pin.uuid) ? obstacles.ownLeads : obstacles.leads).push_back(lead);
    }
}

/// Only what the store holds, so that every client that moves the same parts lays the same routes: what the store's
/// index of the sheet finds near `reach`, in drawing order. Every way of re-anchoring the route stays within `reach`:
/// its bends take their places from the route's points and the pins, or go a detour's reach beside them.
RouteObstacles obstaclesOf(const SchematicWire& wire, const ContainerRectangle& reach) {
    const auto uuidOf = [](const Link& link) { return link ? link->pinUuid() : QString(); };
    const QString first = uuidOf(wire.connectedPin1);
    const QString second = uuidOf(wire.connectedPin2);
    const auto isOwn = [&](const QString& uuid) { return !uuid.isEmpty() && (uuid == first || uuid == second); };

    RouteObstacles obstacles;
    const auto addPin = [&](MetricCoord position, const QString& uuid) {
        if (reach.Contains(position) && !isOwn(uuid))
            obstacles.pins.push_back(position);
    };
    for (const ElementPtr& element : PCBElementsHolder::Instance().getElementsNearOnSheet(reach)) {
        if (const auto* junction = element->as<Junction>(); junction && junction->pin) {
            addPin(junction->sheetPosition(), junction->pin->uuid);
        } else if (element->schSymbol) {
            for (const Pin& pin : element->schSymbol->pins)
                addPin(pin.getAbsolutePosition(*element), pin.uuid);
            addLeads(*element, reach, isOwn, obstacles);
            if (const MetricCoord at = element->sheetPosition(); isDrawnWithin(*element->schSymbol, at, reach)) {
                for (const ContainerRectangle& body : element->schSymbol->bodies()) {
                    const ContainerRectangle placed(body.Topleft().add(at), body.BottomRight().add(at));
                    if (reach.doesOverlap(placed))
                        obstacles.bodies.push_back(placed);
                }
            }
        }
        const auto* other = element->as<Track>();
        if (!other || other == &wire)
            continue;
        // A wire of the same pin may well have to run along this one.
        const bool isOfOwnPin = isOwn(uuidOf(other->connectedPin1)) || isOwn(uuidOf(other->connectedPin2));
        for (size_t i = 1; i < other->schematicCoordList.size(); ++i) {
            const MetricCoord a = other->schematicCoordList[i - 1];
            const MetricCoord b = other->schematicCoordList[i];
            if (reach.doesOverlap({std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y)}))
                (isOfOwnPin ? obstacles.ownLegs : obstacles.legs).emplace_back(a, b);
        }
    }
    return obstacles;
}

/// Where every way of re-anchoring a route between these points stays: its bends take their places from the points,
/// or go a detour's reach beside them.
ContainerRectangle reachOf(const CoordList& points) {
    return ContainerRectangle::createContainerRectangleFromVertexArray(points)->grow(WireRoute::DETOUR_REACH +
                                                                                     2 * RouteObstacles::PIN_CLEARANCE);
}

/// What the route must keep off within `reach`, besides `ownLegs`, and there it may be searched for if `isSearched`.
RouteObstacles obstaclesWithin(const SchematicWire& wire, const ContainerRectangle& reach,
                               const std::vector<RouteObstacles::Leg>& ownLegs, bool isSearched) {
    RouteObstacles obstacles = obstaclesOf(wire, reach);
    obstacles.ownLegs.insert(obstacles.ownLegs.end(), ownLegs.begin(), ownLegs.end());
    if (isSearched)
        obstacles.area = reach;
    return obstacles;
}

/// How many `SchematicWire::LiveRoutes` are open on this thread.
thread_local int liveRoutes = 0;

/// Lays the ends of the route anew among what lies near it. Where nothing near is clean, it searches round what lies
/// within a margin of the route's points, and where that finds nothing clean either, round what the sheet holds as far
/// as a search may look; all of that within one budget. In live frames there is no search. The route also keeps off
/// `ownLegs`.
void reanchorAmong(const SchematicWire& wire, WireRoute& route, const std::vector<RouteObstacles::Leg>& ownLegs = {}) {
    CoordList corners = route.points;
    corners.insert(corners.end(), {*route.startPin, *route.endPin});
    const WireRoute original = route;
    SearchBudget budget;
    const RouteObstacles near = obstaclesWithin(wire, reachOf(corners), ownLegs, false);
    route.reanchor(near, &budget);
    // Whatever it would find among more obstacles lies farther away than the ways that were tried.
    if (RouteObstacles::isClean(near.costOf(route.points)) || liveRoutes > 0)
        return;
    // The bends and detours lie within the reach, so that among more obstacles they cost what they cost there, and
    // the same one is the least harm: only the search is new.
    const WireRoute leastHarm = route;
    const auto layAmong = [&](const RouteObstacles& obstacles) {
        route = leastHarm;
        if (std::optional<CoordList> found = original.searched(obstacles, budget))
            route.points = std::move(*found);
        return RouteObstacles::isClean(obstacles.costOf(route.points));
    };
    const ContainerRectangle box = *ContainerRectangle::createContainerRectangleFromVertexArray(corners);
    const RouteObstacles nearby = obstaclesWithin(wire, box.grow(RouteObstacles::SEARCH_MARGIN), ownLegs, true);
    if (layAmong(nearby))
        return;
    // Where an end cannot even leave its pin, nothing on the sheet is clean.
    const auto canLeavePin = [&](MetricCoord pin) { return canLeave(pin, *route.startPin, *route.endPin, nearby); };
    if (!canLeavePin(*original.startPin) || !canLeavePin(*original.endPin))
        return;
    const ContainerRectangle sheet =
        PCBElementsHolder::Instance().sheetBounds().value_or(box).grow(RouteObstacles::SEARCH_MARGIN);
    if (!sheet.isInside(*nearby.area) && sheet.doesOverlap(box))
        layAmong(obstaclesWithin(wire, sheet.clipTo(box.grow(RouteObstacles::MOST_SEARCH_MARGIN)), ownLegs, true));
}

/// A route that cannot be laid, as where memory runs out, stays as it was: routing never ends a replay or a drag.
void reanchorOrKeep(const SchematicWire& wire, WireRoute& route, const std::vector<RouteObstacles::Leg>& ownLegs = {}) {
    const WireRoute original = route;
    try {
        reanchorAmong(wire, route, ownLegs);
    } catch (const std::exception& error) {
        PcbLog::w(LOGTAG, "A wire keeps its route, which could not be laid anew: {0}", QString(error.what()));
        route = original;
    }
}

/// For each leg that passes nearer to the point than `distance`, the index of its second point.
std::vector<size_t> legsNear(const CoordList& route, MetricCoord point, float distance) {
    std::vector<size_t> legs;
    for (size_t i = 1; i < route.size(); ++i) {
        if (SegmentGeometricHelper::getDistanceToSegment(point, route[i - 1], route[i]) < distance)
            legs.push_back(i);
    }
    return legs;
}

bool shareAPin(const Link& one, const Link& other, const Junction* junction) {
    return one && other && !one->pinUuid().isEmpty() && one->pinUuid() == other->pinUuid() &&
           (!junction || (junction->pin && junction->pin->uuid == one->pinUuid()));
}

/// Continues `wire` at one of its ends with `other`, which meets it there with one of its own.
void join(SchematicWire& wire, bool atEnd, const SchematicWire& other, bool atOthersEnd) {
    CoordList addition = other.schematicCoordList;
    if (atEnd == atOthersEnd)
        std::ranges::reverse(addition);
    CoordList route = atEnd ? wire.schematicCoordList : addition;
    const CoordList& rest = atEnd ? addition : wire.schematicCoordList;
    if (atEnd != atOthersEnd && !route.empty())
        route.pop_back();
    route.insert(route.end(), rest.begin(), rest.end());

    const ElementEdit edit(wire);
    (atEnd ? wire.connectedPin2 : wire.connectedPin1) = atOthersEnd ? other.connectedPin1 : other.connectedPin2;
    wire.schematicCoordList = std::move(route);
    wire.eliminateIntermediateBreakpoints();
}

int endIndex(bool first, bool second) {
    return (first ? 1 : 0) + (second ? 2 : 0);
}

} // namespace

SchematicWire::LiveRoutes::LiveRoutes() {
    ++liveRoutes;
}

SchematicWire::LiveRoutes::~LiveRoutes() {
    --liveRoutes;
}

void SchematicWire::reset() {
    const ElementEdit edit(*this);
    connectedPin1.reset();
    connectedPin2.reset();
    schematicCoordList.clear();
}

MetricCoord SchematicWire::getBreakPoint(MetricCoord startPoint, MetricCoord endPoint) const {
    return WireRoute{.isBendMirrored = IsBreakpointMirrored}.corner(startPoint, endPoint);
}

void SchematicWire::addSectionWithBreakpoint(MetricCoord startPoint, MetricCoord endPoint) {
    const PCBElementsHolder::Batch batch;
    reroute(*this, [&](WireRoute& route) { route.addSection(startPoint, endPoint); });
    PCBElementsHolder::Instance().notifyRender();
}

void SchematicWire::addMissingRoute() {
    if (!schematicCoordList.empty() || !connectedPin1 || !connectedPin2)
        return;
    reroute(*this, [](WireRoute& route) {
        if (route.startPin && route.endPin)
            route.addSection(*route.startPin, *route.endPin);
    });
}

void SchematicWire::refreshConnectedCoords() {
    if (schematicCoordList.size() < 2)
        return;
    reroute(*this, [this](WireRoute& route) {
        if (!route.startPin && !route.endPin)
            return;
        // An end whose pin is gone, as a junction's that was left with this wire alone, stays where it is.
        route.startPin = route.startPin.value_or(route.points.front());
        route.endPin = route.endPin.value_or(route.points.back());
        reanchorOrKeep(*this, route);
    });
}

void SchematicWire::layBendToEnd(const CoordList& placed) {
    const auto end = connectedPin2 ? connectedPin2->getPinPosition() : std::nullopt;
    if (placed.empty() || !end)
        return;
    reroute(*this, [&](WireRoute& route) {
        const MetricCoord from = placed.back();
        WireRoute section{{from, route.corner(from, *end), *end}, route.isBendMirrored, from, *end};
        // Doubling back along its own legs, the wire would hide where it runs.
        std::vector<RouteObstacles::Leg> legs;
        for (size_t i = 1; i < placed.size(); ++i)
            legs.emplace_back(placed[i - 1], placed[i]);
        reanchorOrKeep(*this, section, legs);
        route.points = placed;
        route.points.insert(route.points.end(), section.points.begin() + 1, section.points.end());
    });
}

void SchematicWire::simplifySchematicWire() {
    reroute(*this, &WireRoute::simplify);
}

void SchematicWire::eliminateShortBreakpoints() {
    reroute(*this, &WireRoute::removeShortLegs);
}

void SchematicWire::eliminateIntermediateBreakpoints() {
    reroute(*this, &WireRoute::removeStraightPoints);
}

std::shared_ptr<Track> SchematicWire::splitSchematicWireAtPoint(MetricCoord coord) {
    PcbLog::d(LOGTAG, "Split schematic Wire --- lenght: {0}", schematicCoordList.size());
    const std::vector<size_t> legs = legsNear(schematicCoordList, coord, TOUCH_DISTANCE);
    if (legs.empty())
        return nullptr;
    const size_t leg = legs.front();
    const MetricCoord cut =
        SegmentGeometricHelper::getClosestPoint(coord, schematicCoordList[leg - 1], schematicCoordList[leg]);
    const auto junction = std::make_shared<Junction>(cut, Pin(0, "", {}, 0, 0, 0));

    auto rest = Track::createFromPrototype();
    rest->schematicCoordList.assign(schematicCoordList.begin() + ptrdiff_t(leg) - 1, schematicCoordList.end());
    rest->schematicCoordList.front() = cut;
    rest->connectedPin1 = PinSelectionHolder(*junction);
    rest->connectedPin2 = connectedPin2;

    const ElementEdit edit(*this);
    schematicCoordList.resize(leg);
    schematicCoordList.push_back(cut);
    connectedPin2 = rest->connectedPin1;
    PCBElementsHolder::Instance().AddElement(junction);
    PcbLog::d(LOGTAG, "Got 2 wire: remaining length: {0} ||  new wire length: {1}", schematicCoordList.size(),
              rest->schematicCoordList.size());
    return rest;
}

bool SchematicWire::mergeWithTrack(Track& trackToMerge, const Junction* junction) {
    if (&trackToMerge == this)
        return false;
    for (const bool atEnd : {true, false}) {
        for (const bool atOthersEnd : {true, false}) {
            if (!shareAPin(atEnd ? connectedPin2 : connectedPin1,
                           atOthersEnd ? trackToMerge.connectedPin2 : trackToMerge.connectedPin1, junction))
                continue;
            const PCBElementsHolder::Batch batch;
            join(*this, atEnd, trackToMerge, atOthersEnd);
            PCBElementsHolder::Instance().detachElement(trackToMerge.shared_from_this());
            return true;
        }
    }
    return false;
}

std::shared_ptr<Track> SchematicWire::getCopyOfSectionForRendering(MetricCoord coord) const {
    auto section = Track::createFromPrototype();
    section->connectedPin1 = connectedPin1;
    section->connectedPin2 = connectedPin2;
    section->schematicCoordList.resize(2);
    if (const std::vector<size_t> legs = legsNear(schematicCoordList, coord, WIRE_TOOL_DISTANCE); !legs.empty())
        section->schematicCoordList = {schematicCoordList[legs.back() - 1], schematicCoordList[legs.back()]};
    section->setSelected(true);
    return section;
}

int SchematicWire::getPinIndexForConnectable(const ConnectablePcbElement& connectable) const {
    const auto namesIt = [&connectable](const Link& link) {
        return link && !connectable.uuid.isEmpty() && link->connectedUuid() == connectable.uuid;
    };
    return endIndex(namesIt(connectedPin1), namesIt(connectedPin2));
}

int SchematicWire::getPinIndexForConnectableOnUI(const ConnectablePcbElement& connectable) const {
    const std::vector<ContainerRectangle> ends = getRectanglesOfEndpoints();
    return ends.empty() ? 0 : endIndex(ends[0].Contains(connectable.position), ends[1].Contains(connectable.position));
}

bool SchematicWire::schematicElementContains(MetricCoord coord) const {
    return SegmentGeometricHelper::isNearPath(coord, schematicCoordList, HIT_DISTANCE);
}

void SchematicWire::storedFields(StoredFields& fields) {
    fields.add("connectedPin1", connectedPin1);
    fields.add("connectedPin2", connectedPin2);
    fields.add("schematicCoordList", schematicCoordList);
    TrackBasedObject::storedFields(fields);
}

} // namespace lumetra
