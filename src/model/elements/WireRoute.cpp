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

} // namespace

std::pair<int, float> RouteObstacles::costOf(const CoordList& route) const {
    int pinsPassed = 0;
    float overlap = 0;
    for (const MetricCoord pin : pins) {
        for (size_t i = 1; i < route.size(); ++i) {
            if (SegmentGeometricHelper::getDistanceToSegment(pin, route[i - 1], route[i]) < RouteObstacles::DISTANCE) {
                ++pinsPassed;
                break;
            }
        }
    }
    for (const auto& [start, end] : legs) {
        for (size_t i = 1; i < route.size(); ++i)
            overlap += overlapOf(route[i - 1], route[i], start, end);
    }
    return {pinsPassed, overlap};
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
    std::optional<std::pair<int, float>> leastCost;
    for (const bool firstBendMirrored : {isBendMirrored, !isBendMirrored}) {
        for (const bool lastBendMirrored : {isBendMirrored, !isBendMirrored}) {
            WireRoute candidate = original;
            candidate.layEnds(firstBendMirrored, lastBendMirrored);
            if (const auto cost = obstacles.costOf(candidate.points); !leastCost || cost < *leastCost) {
                leastCost = cost;
                *this = std::move(candidate);
            }
        }
    }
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
