#include "model/elements/WireRoute.h"

#include "model/geometry/SegmentGeometricHelper.h"

#include <algorithm>
#include <cmath>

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

float lengthOf(const CoordList& route) {
    float length = 0;
    for (size_t i = 1; i < route.size(); ++i)
        length += route[i - 1].calculateDistance(route[i]);
    return length;
}

} // namespace

RouteObstacles::Cost RouteObstacles::costOf(const CoordList& route) const {
    int pinsPassed = 0;
    for (const MetricCoord pin : pins) {
        for (size_t i = 1; i < route.size(); ++i) {
            if (SegmentGeometricHelper::getDistanceToSegment(pin, route[i - 1], route[i]) < RouteObstacles::DISTANCE) {
                ++pinsPassed;
                break;
            }
        }
    }
    const auto overlapWith = [&route](const std::vector<Leg>& others) {
        float overlap = 0;
        for (const auto& [start, end] : others) {
            for (size_t i = 1; i < route.size(); ++i)
                overlap += overlapOf(route[i - 1], route[i], start, end);
        }
        return overlap;
    };
    return {pinsPassed, overlapWith(legs), overlapWith(ownLegs)};
}

bool RouteObstacles::isClean(const Cost& cost) {
    constexpr float NO_OVERLAP = 0.001f;
    return std::get<0>(cost) == 0 && std::get<1>(cost) < NO_OVERLAP && std::get<2>(cost) < NO_OVERLAP;
}

MetricCoord WireRoute::corner(MetricCoord start, MetricCoord end) const {
    return isBendMirrored ? MetricCoord{end.x, start.y} : MetricCoord{start.x, end.y};
}

void WireRoute::addSection(MetricCoord start, MetricCoord end) {
    points.insert(points.end(), {start, corner(start, end), end});
    removeStraightPoints();
}

void WireRoute::reanchor(const RouteObstacles& obstacles) {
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
    std::optional<std::pair<RouteObstacles::Cost, float>> best;
    for (const WireRoute& candidate : laid) {
        for (CoordList& detour : candidate.detours()) {
            const std::pair rank(obstacles.costOf(detour), lengthOf(detour));
            if (rank.first < *leastCost && (!best || rank < *best)) {
                best = rank;
                points = std::move(detour);
            }
        }
    }
}

std::vector<CoordList> WireRoute::detours() const {
    std::vector<CoordList> routes;
    if (points.size() < 2)
        return routes;
    // A route is seen from its first pin, and its reverse from the second.
    for (const bool fromEnd : {false, true}) {
        CoordList route = points;
        if (fromEnd)
            std::ranges::reverse(route);
        const size_t far = std::min<size_t>(2, route.size() - 1);
        const MetricCoord from = route.front();
        const MetricCoord to = route[far];
        const auto lay = [&](MetricCoord first, MetricCoord second) {
            CoordList detour{from, first, second};
            detour.insert(detour.end(), route.begin() + ptrdiff_t(far), route.end());
            detour.erase(std::unique(detour.begin(), detour.end(), std::mem_fn(&MetricCoord::isEqual)), detour.end());
            WireRoute straightened{std::move(detour)};
            for (size_t count = 0; count != straightened.points.size();) {
                count = straightened.points.size();
                straightened.removeStraightPoints();
            }
            if (fromEnd)
                std::ranges::reverse(straightened.points);
            routes.push_back(std::move(straightened.points));
        };
        // On the pins' own raster: whole steps from the pin.
        for (float MetricCoord::*across : {&MetricCoord::x, &MetricCoord::y}) {
            const float low = std::min(from.*across, to.*across) - DETOUR_REACH;
            const float high = std::max(from.*across, to.*across) + DETOUR_REACH;
            for (float at = from.*across - std::floor(from.*across - low); at <= high + 0.001f; ++at) {
                if (across == &MetricCoord::x)
                    lay({at, from.y}, {at, to.y});
                else
                    lay({from.x, at}, {to.x, at});
            }
        }
    }
    return routes;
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
    if (points.size() <= 3)
        return;
    // A repeated corner is no step between two parallel legs; taken for one, it would leave a slanted leg.
    points.erase(std::unique(points.begin(), points.end(), std::mem_fn(&MetricCoord::isEqual)), points.end());
    if (points.size() == 1)
        points.push_back(points.front());
    removeShortLegs();
    removeStraightPoints();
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
