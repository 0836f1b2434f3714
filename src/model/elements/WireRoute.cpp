#include "model/elements/WireRoute.h"

#include "model/elements/RouteSearch.h"
#include "model/geometry/SegmentGeometricHelper.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace lumetra {
namespace {

constexpr float SHORT_LEG = 0.3f;

bool areLevel(float a, float b, float c) {
    constexpr float TOLERANCE = 0.001f;
    return std::abs(a - b) < TOLERANCE && std::abs(b - c) < TOLERANCE;
}

/// How far two legs run along one another, both level or both upright and no further apart than a pin may be.
float overlapOf(MetricCoord a, MetricCoord b, MetricCoord c, MetricCoord d) {
    constexpr float TOLERANCE = 0.001f;
    const auto along = [&](float MetricCoord::*across, float MetricCoord::*length) {
        if (std::abs(a.*across - b.*across) >= TOLERANCE || std::abs(c.*across - d.*across) >= TOLERANCE ||
            std::abs(a.*across - c.*across) >= RouteObstacles::DISTANCE)
            return 0.0f;
        const float from = std::max(std::min(a.*length, b.*length), std::min(c.*length, d.*length));
        const float to = std::min(std::max(a.*length, b.*length), std::max(c.*length, d.*length));
        return std::max(0.0f, to - from);
    };
    return along(&MetricCoord::y, &MetricCoord::x) + along(&MetricCoord::x, &MetricCoord::y);
}

/// Whether the box of the leg from a to b lies more than `margin` beyond the box on some side; plain comparisons, as
/// most of what a leg is checked against lies far from it.
bool isFarFrom(MetricCoord a, MetricCoord b, const ContainerRectangle& box, float margin) {
    return std::max(a.x, b.x) < box.left() - margin || std::min(a.x, b.x) > box.right() + margin ||
           std::max(a.y, b.y) < box.bottom() - margin || std::min(a.y, b.y) > box.top() + margin;
}

/// Whether the leg from a to b of a route from `start` to `end` touches the box, edges included, anywhere but at the
/// route's own ends.
bool crosses(MetricCoord a, MetricCoord b, MetricCoord start, MetricCoord end, const ContainerRectangle& box) {
    constexpr float TOLERANCE = 0.001f;
    if (isFarFrom(a, b, box, 10 * TOLERANCE))
        return false;
    const ContainerRectangle edged = box.grow(TOLERANCE);
    // The part of the leg within the box, edges included, is a + t (b - a) for `from` <= t <= `to`.
    const MetricCoord step = b.minus(a);
    float from = 0;
    float to = 1;
    const auto keepWithin = [&](float towards, float room) {
        if (std::abs(towards) < TOLERANCE * TOLERANCE)
            return room >= 0;
        if (towards < 0)
            from = std::max(from, room / towards);
        else
            to = std::min(to, room / towards);
        return from <= to;
    };
    if (!keepWithin(-step.x, a.x - edged.left()) || !keepWithin(step.x, edged.right() - a.x) ||
        !keepWithin(-step.y, a.y - edged.bottom()) || !keepWithin(step.y, edged.top() - a.y))
        return false;
    const MetricCoord first = a.add(step.multiply(from));
    const MetricCoord last = a.add(step.multiply(to));
    const auto isEnd = [&](MetricCoord point) {
        return point.calculateDistance(start) < 10 * TOLERANCE || point.calculateDistance(end) < 10 * TOLERANCE;
    };
    return first.calculateDistance(last) >= 10 * TOLERANCE || !isEnd(first);
}

bool crosses(const CoordList& route, const ContainerRectangle& box) {
    for (size_t i = 1; i < route.size(); ++i) {
        if (crosses(route[i - 1], route[i], route.front(), route.back(), box))
            return true;
    }
    return false;
}

ContainerRectangle boxOf(MetricCoord a, MetricCoord b) {
    return {std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y)};
}

/// Whether the leg from a to b of a route from `start` to `end` meets the lead: touches it, or runs on a line through
/// the pin's end up to near it. A leg across such a line only passes the pin. Where one of the route's own ends lies
/// there, as where a turn took its pin onto another's lead, the route cannot keep off.
bool meets(MetricCoord a, MetricCoord b, MetricCoord start, MetricCoord end, const Lead& lead) {
    if (isFarFrom(a, b, lead.reach, 0))
        return false;
    const auto isMet = [&](const ContainerRectangle& box) {
        return !box.Contains(start) && !box.Contains(end) && crosses(a, b, start, end, box);
    };
    if (isMet(lead.touched))
        return true;
    constexpr float LEVEL = 0.001f;
    const bool isLevel = std::abs(a.y - b.y) < LEVEL;
    const bool isUpright = std::abs(a.x - b.x) < LEVEL;
    return isLevel != isUpright && isMet(isLevel ? lead.level : lead.upright);
}

/// Whether the leg from a to b of a route from `start` to `end` runs along the lead of one of its own pins, or crosses
/// it, rather than leave the pin at its end.
bool runsAlongOwn(MetricCoord a, MetricCoord b, MetricCoord start, MetricCoord end, const Lead& lead) {
    return !isFarFrom(a, b, lead.reach, 0) && crosses(a, b, start, end, lead.along);
}

bool isPassedBy(MetricCoord pin, MetricCoord a, MetricCoord b) {
    // Beyond the clearance, with room for the rounding of the distance.
    constexpr float FAR = RouteObstacles::PIN_CLEARANCE + 0.01f;
    if (std::max(a.x, b.x) < pin.x - FAR || std::min(a.x, b.x) > pin.x + FAR || std::max(a.y, b.y) < pin.y - FAR ||
        std::min(a.y, b.y) > pin.y + FAR)
        return false;
    return SegmentGeometricHelper::getDistanceToSegment(pin, a, b) < RouteObstacles::PIN_CLEARANCE;
}

constexpr float NO_OVERLAP = 0.001f;

float lengthOf(const CoordList& route) {
    float length = 0;
    for (size_t i = 1; i < route.size(); ++i)
        length += route[i - 1].calculateDistance(route[i]);
    return length;
}

} // namespace

RouteObstacles::Cost RouteObstacles::costOf(const CoordList& route, std::optional<int> mostPins) const {
    if (route.size() < 2)
        return {};
    // Most of what is near lies beside the route.
    // Plain variables rather than structured bindings: clang 14 cannot capture those in a lambda.
    const auto across = std::ranges::minmax(route, {}, &MetricCoord::x);
    const auto upward = std::ranges::minmax(route, {}, &MetricCoord::y);
    const MetricCoord left = across.min, right = across.max, bottom = upward.min, top = upward.max;
    const auto isBeside = [&](MetricCoord a, MetricCoord b) {
        constexpr float NEAR = std::max(DISTANCE, PIN_CLEARANCE);
        return std::max(a.x, b.x) < left.x - NEAR || std::min(a.x, b.x) > right.x + NEAR ||
               std::max(a.y, b.y) < bottom.y - NEAR || std::min(a.y, b.y) > top.y + NEAR;
    };
    int pinsPassed = 0;
    for (const MetricCoord pin : pins) {
        if (isBeside(pin, pin))
            continue;
        for (size_t i = 1; i < route.size(); ++i) {
            if (isPassedBy(pin, route[i - 1], route[i])) {
                ++pinsPassed;
                break;
            }
        }
    }
    const auto countMet = [&](const std::vector<Lead>& among, const auto& isMet) {
        for (const Lead& lead : among) {
            if (isBeside(lead.reach.Topleft(), lead.reach.BottomRight()))
                continue;
            for (size_t i = 1; i < route.size(); ++i) {
                if (isMet(route[i - 1], route[i], route.front(), route.back(), lead)) {
                    ++pinsPassed;
                    break;
                }
            }
        }
    };
    countMet(leads, meets);
    countMet(ownLeads, runsAlongOwn);
    if (mostPins && pinsPassed > *mostPins)
        return {pinsPassed, 0, 0, 0};
    const int bodiesCrossed = int(std::ranges::count_if(bodies, [&](const ContainerRectangle& body) {
        return !isBeside(body.Topleft(), body.BottomRight()) && crosses(route, body);
    }));
    const auto overlapWith = [&](const std::vector<Leg>& others) {
        float overlap = 0;
        for (const auto& [start, end] : others) {
            if (isBeside(start, end))
                continue;
            for (size_t i = 1; i < route.size(); ++i)
                overlap += overlapOf(route[i - 1], route[i], start, end);
        }
        return overlap;
    };
    return {pinsPassed, bodiesCrossed, overlapWith(legs), overlapWith(ownLegs)};
}

bool RouteObstacles::isClean(const Cost& cost) {
    return std::get<0>(cost) == 0 && std::get<1>(cost) == 0 && std::get<2>(cost) < NO_OVERLAP &&
           std::get<3>(cost) < NO_OVERLAP;
}

bool RouteObstacles::isClean(MetricCoord from, MetricCoord to, MetricCoord start, MetricCoord end) const {
    const auto isAlong = [&](const Leg& leg) { return overlapOf(from, to, leg.first, leg.second) >= NO_OVERLAP; };
    return std::ranges::none_of(pins, [&](MetricCoord pin) { return isPassedBy(pin, from, to); }) &&
           std::ranges::none_of(leads, [&](const Lead& lead) { return meets(from, to, start, end, lead); }) &&
           std::ranges::none_of(ownLeads, [&](const Lead& lead) { return runsAlongOwn(from, to, start, end, lead); }) &&
           std::ranges::none_of(bodies,
                                [&](const ContainerRectangle& body) { return crosses(from, to, start, end, body); }) &&
           std::ranges::none_of(legs, isAlong) && std::ranges::none_of(ownLegs, isAlong);
}

Lead::Lead(MetricCoord end, MetricCoord inner)
    : end(end), inner(inner), along(boxOf(end, inner)), touched(along.grow(RouteObstacles::LEAD_CLEARANCE)),
      level(ContainerRectangle(end.x - RouteObstacles::LEAD_FRONT, end.x + RouteObstacles::LEAD_FRONT, end.y, end.y)
                .grow(RouteObstacles::LEAD_CLEARANCE)),
      upright(ContainerRectangle(end.x, end.x, end.y - RouteObstacles::LEAD_FRONT, end.y + RouteObstacles::LEAD_FRONT)
                  .grow(RouteObstacles::LEAD_CLEARANCE)),
      // With room for the tolerance of a crossing.
      reach(touched.combineWith(level).combineWith(upright).grow(0.01f)) {}

MetricCoord WireRoute::corner(MetricCoord start, MetricCoord end) const {
    return isBendMirrored ? MetricCoord{end.x, start.y} : MetricCoord{start.x, end.y};
}

void WireRoute::addSection(MetricCoord start, MetricCoord end) {
    points.insert(points.end(), {start, corner(start, end), end});
    removeStraightPoints();
}

void WireRoute::reanchor(const RouteObstacles& obstacles, SearchBudget* budget) {
    const WireRoute original = *this;
    std::optional<RouteObstacles::Cost> leastCost;
    std::vector<WireRoute> laid;
    for (const bool firstBendMirrored : {isBendMirrored, !isBendMirrored}) {
        for (const bool lastBendMirrored : {isBendMirrored, !isBendMirrored}) {
            WireRoute candidate = original;
            candidate.layEnds(firstBendMirrored, lastBendMirrored);
            if (const auto cost = obstacles.costOf(candidate.points); !leastCost || cost < *leastCost) {
                leastCost = cost;
                *this = candidate;
            }
            laid.push_back(std::move(candidate));
        }
    }
    if (RouteObstacles::isClean(*leastCost))
        return;
    // The shortest first, so that the first clean one is the best.
    std::optional<RouteObstacles::Cost> best;
    for (const CoordList& detour : detoursOf(laid)) {
        const RouteObstacles::Cost cost = obstacles.costOf(detour, std::get<0>(best.value_or(*leastCost)));
        if (cost < *leastCost && (!best || cost < *best)) {
            best = cost;
            points = detour;
            if (RouteObstacles::isClean(cost))
                return;
        }
    }
    SearchBudget own;
    if (std::optional<CoordList> route = original.searched(obstacles, budget ? *budget : own))
        points = std::move(*route);
}

std::optional<CoordList> WireRoute::searched(const RouteObstacles& obstacles, SearchBudget& budget) const {
    if (!obstacles.area)
        return std::nullopt;
    const MetricCoord start = *startPin;
    const MetricCoord end = *endPin;
    // Laying the ends anew keeps the points from the third to the third from last.
    const CoordList kept = points.size() < 5 ? CoordList() : CoordList(points.begin() + 2, points.end() - 2);
    if (!kept.empty()) {
        RouteObstacles around = obstacles;
        const auto keepOff = [&](const CoordList& route) {
            for (size_t i = 1; i < route.size(); ++i)
                around.ownLegs.emplace_back(route[i - 1], route[i]);
        };
        keepOff(kept);
        if (const std::optional<CoordList> first = searchCleanRoute(start, kept.front(), start, end, around, budget)) {
            keepOff(*first);
            if (const std::optional<CoordList> last = searchCleanRoute(kept.back(), end, start, end, around, budget)) {
                WireRoute joined{*first};
                joined.points.insert(joined.points.end(), kept.begin() + 1, kept.end());
                joined.points.insert(joined.points.end(), last->begin() + 1, last->end());
                for (size_t count = 0; count != joined.points.size();) {
                    count = joined.points.size();
                    joined.removeStraightPoints();
                }
                // The legs between the kept points may themselves have come to cross something.
                if (RouteObstacles::isClean(obstacles.costOf(joined.points)))
                    return joined.points;
            }
        }
    }
    return searchCleanRoute(start, end, start, end, obstacles, budget);
}

std::vector<CoordList> WireRoute::detoursOf(const std::vector<WireRoute>& routes) {
    // A route is seen from its first pin, and its reverse from the second. Routes that differ only in the bend that a
    // detour replaces have the same detours.
    std::vector<std::pair<float, CoordList>> detours;
    std::vector<CoordList> replaced;
    for (const WireRoute& candidate : routes) {
        for (const bool fromEnd : {false, true}) {
            if (candidate.points.size() < 2)
                break;
            CoordList route = candidate.points;
            if (fromEnd)
                std::ranges::reverse(route);
            CoordList kept{route.front()};
            kept.insert(kept.end(), route.begin() + ptrdiff_t(std::min<size_t>(2, route.size() - 1)), route.end());
            if (std::ranges::find(replaced, kept) != replaced.end())
                continue;
            replaced.push_back(std::move(kept));
            for (CoordList& detour : detoursFromStart(route)) {
                if (fromEnd)
                    std::ranges::reverse(detour);
                detours.emplace_back(lengthOf(detour), std::move(detour));
            }
        }
    }
    std::ranges::stable_sort(detours, {}, &std::pair<float, CoordList>::first);
    // A single bend gives the same detours from either end.
    std::vector<CoordList> unique;
    for (auto it = detours.begin(); it != detours.end(); ++it) {
        const auto sameLength = std::find_if(std::reverse_iterator(it), detours.rend(),
                                             [&](const auto& other) { return other.first != it->first; });
        if (std::none_of(sameLength.base(), it, [&](const auto& other) { return other.second == it->second; }))
            unique.push_back(it->second);
    }
    return unique;
}

std::vector<CoordList> WireRoute::detoursFromStart(const CoordList& route) {
    std::vector<CoordList> detours;
    const size_t far = std::min<size_t>(2, route.size() - 1);
    const MetricCoord from = route.front();
    const MetricCoord to = route[far];
    const auto lay = [&](MetricCoord first, MetricCoord second) {
        WireRoute detour{{from, first, second}};
        detour.points.insert(detour.points.end(), route.begin() + ptrdiff_t(far), route.end());
        detour.points.erase(std::unique(detour.points.begin(), detour.points.end(), std::mem_fn(&MetricCoord::isEqual)),
                            detour.points.end());
        for (size_t count = 0; count != detour.points.size();) {
            count = detour.points.size();
            detour.removeStraightPoints();
        }
        detours.push_back(std::move(detour.points));
    };
    // On the pins' own raster: whole steps from the pin, near it or near the corner.
    for (float MetricCoord::*across : {&MetricCoord::x, &MetricCoord::y}) {
        const int reach = int(DETOUR_REACH);
        // Near the corner only where it lies within whole steps that an int holds, as it does on any real sheet.
        constexpr float MOST_STEPS = 1e6f;
        const float toCorner = std::round(to.*across - from.*across);
        std::set<int> steps;
        for (int step = -reach; step <= reach; ++step) {
            steps.insert(step);
            if (std::abs(toCorner) <= MOST_STEPS)
                steps.insert(int(toCorner) + step);
        }
        for (const int step : steps) {
            const float at = from.*across + float(step);
            if (across == &MetricCoord::x)
                lay({at, from.y}, {at, to.y});
            else
                lay({from.x, at}, {to.x, at});
        }
    }
    return detours;
}

void WireRoute::layEnds(bool firstBendMirrored, bool lastBendMirrored) {
    const bool mirrored = isBendMirrored;
    dropFirstBend();
    isBendMirrored = firstBendMirrored;
    points.insert(points.begin(), {*startPin, corner(*startPin, points.front())});
    isBendMirrored = lastBendMirrored;
    bendToEndPin();
    isBendMirrored = mirrored;
    simplify();
}

void WireRoute::simplify() {
    // A bend onto the line of a pin, or as near to it as a turn leaves the pin, lies on one of the two ends: no corner,
    // but a point twice.
    if (points.size() == 3 && (points[1].isEqual(points[0]) || points[1].isEqual(points[2])))
        points.erase(points.begin() + 1);
    if (points.size() <= 3)
        return;
    // A repeated corner is no step between two parallel legs; taken for one, it would leave a slanted leg.
    points.erase(std::unique(points.begin(), points.end(), std::mem_fn(&MetricCoord::isEqual)), points.end());
    if (points.size() == 1)
        points.push_back(points.front());
    removeShortLegs();
    removeStraightPoints();
    // A point left between two that were taken off may lie as near to the next as a turn leaves a pin, which is the
    // same point twice: it is straight now.
    const auto isRepeated = [&] {
        return std::ranges::adjacent_find(points, std::mem_fn(&MetricCoord::isEqual)) != points.end();
    };
    for (size_t count = 0; count != points.size() && isRepeated();) {
        count = points.size();
        removeStraightPoints();
    }
}

void WireRoute::removeShortLegs() {
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        if (points.size() > 4 && points[i].calculateDistance(points[i + 1]) < SHORT_LEG)
            replaceShortLegAt(i);
        if (endPin && !points.back().isEqual(*endPin))
            bendToEndPin();
        if (startPin && !points.front().isEqual(*startPin)) {
            isBendMirrored = false;
            dropFirstBend();
            points.insert(points.begin(), {*startPin, corner(points.front(), *startPin)});
        }
    }
}

void WireRoute::removeStraightPoints() {
    for (size_t i = 0; i + 2 < points.size(); ++i) {
        const MetricCoord u = points[i];
        const MetricCoord v = points[i + 1];
        const MetricCoord w = points[i + 2];
        if (areLevel(u.y, v.y, w.y) || areLevel(u.x, v.x, w.x))
            points.erase(points.begin() + ptrdiff_t(i) + 1);
    }
}

void WireRoute::replaceShortLegAt(size_t index) {
    const auto pointAt = [&](size_t step) { return points[std::min(index + step, points.size() - 1)]; };
    const bool goesOnSideways = std::abs(pointAt(2).y - pointAt(1).y) < 0.01f;
    points[index] = goesOnSideways ? MetricCoord{pointAt(3).x, pointAt(0).y} : MetricCoord{pointAt(0).x, pointAt(3).y};
    points.erase(points.begin() + ptrdiff_t(index) + 1, points.begin() + ptrdiff_t(std::min(index + 3, points.size())));
}

void WireRoute::dropFirstBend() {
    points.erase(points.begin(), points.begin() + std::min<ptrdiff_t>(2, std::ssize(points) - 1));
}

void WireRoute::dropLastBend() {
    points.resize(std::max<size_t>(points.size(), 3) - 2);
}

void WireRoute::bendToEndPin() {
    dropLastBend();
    points.insert(points.end(), {corner(points.back(), *endPin), *endPin});
}

} // namespace lumetra
