#include "model/elements/RouteSearch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <queue>

namespace lumetra {
namespace {

constexpr float SAME_LINE = 0.01f;
/// A step that runs this near a body, where it would seem to lie on the outline, counts as `BESIDE_BODY_COST` times
/// its length, so that a route keeps a raster step off a body where it can.
constexpr float NEAR_BODY = 0.75f;
constexpr int64_t BESIDE_BODY_COST = 3;

/// The lines of the raster through `a` and through `b` from `low` to `high`, each once; where the two rasters meet, a
/// line through `a` or `b` itself is the one kept.
std::vector<float> rasterLines(float a, float b, float low, float high) {
    low = std::min({low, a, b});
    high = std::max({high, a, b});
    std::vector<float> lines;
    for (const float origin : {a, b}) {
        for (auto step = int(std::ceil(low - origin)); origin + float(step) <= high; ++step)
            lines.push_back(origin + float(step));
    }
    std::ranges::sort(lines);
    std::vector<float> unique;
    for (const float line : lines) {
        if (unique.empty() || line - unique.back() >= SAME_LINE)
            unique.push_back(line);
        else if (line == a || line == b)
            unique.back() = line;
    }
    return unique;
}

/// For each of the lines, across which `across` stays the same, what a step along it may meet: the pins and bodies
/// within clearance of it, and the legs that may run along it. A leg across the lines never runs along one.
std::vector<RouteObstacles> besideEach(const std::vector<float>& lines, float MetricCoord::*across,
                                       const RouteObstacles& obstacles) {
    constexpr float NEAR = std::max(RouteObstacles::DISTANCE, RouteObstacles::PIN_CLEARANCE);
    std::vector<RouteObstacles> beside(lines.size());
    const auto eachLine = [&](float one, float other, const auto& add) {
        const auto first = std::ranges::lower_bound(lines, std::min(one, other) - NEAR);
        const auto last = std::ranges::upper_bound(lines, std::max(one, other) + NEAR);
        for (auto line = first; line < last; ++line)
            add(beside[size_t(line - lines.begin())]);
    };
    for (const MetricCoord pin : obstacles.pins)
        eachLine(pin.*across, pin.*across, [&](RouteObstacles& near) { near.pins.push_back(pin); });
    for (const ContainerRectangle& body : obstacles.bodies) {
        eachLine(body.Topleft().*across, body.BottomRight().*across,
                 [&](RouteObstacles& near) { near.bodies.push_back(body); });
    }
    const auto addLegs = [&](const std::vector<RouteObstacles::Leg>& legs, auto RouteObstacles::*into) {
        for (const RouteObstacles::Leg& leg : legs) {
            if (std::abs(leg.first.*across - leg.second.*across) < SAME_LINE)
                eachLine(leg.first.*across, leg.first.*across,
                         [&](RouteObstacles& near) { (near.*into).push_back(leg); });
        }
    };
    addLegs(obstacles.legs, &RouteObstacles::legs);
    addLegs(obstacles.ownLegs, &RouteObstacles::ownLegs);
    return beside;
}

size_t indexOf(const std::vector<float>& lines, float at) {
    return size_t(std::ranges::min_element(lines, {}, [at](float line) { return std::abs(line - at); }) -
                  lines.begin());
}

/// Lengths in micrometres, so that every device adds them up alike.
int64_t micrometres(float length) {
    return std::llround(double(length) * 1000);
}

/// The ways out of a node: right, left, up, down. A way and its reverse differ in the lowest bit.
constexpr int WAYS = 4;
/// The way of the first node, which has come from nowhere.
constexpr int NO_WAY = WAYS;

class RasterSearch {
public:
    RasterSearch(MetricCoord from, MetricCoord to, MetricCoord start, MetricCoord end, const RouteObstacles& obstacles)
        : m_start(start), m_end(end) {
        const ContainerRectangle area = *obstacles.area;
        m_xs = rasterLines(from.x, to.x, area.left(), area.right());
        m_ys = rasterLines(from.y, to.y, area.bottom(), area.top());
        // What lies on or beside each line, so that a step looks only at that.
        m_upright = besideEach(m_xs, &MetricCoord::x, obstacles);
        m_level = besideEach(m_ys, &MetricCoord::y, obstacles);
        m_from = node(indexOf(m_xs, from.x), indexOf(m_ys, from.y));
        m_to = node(indexOf(m_xs, to.x), indexOf(m_ys, to.y));
        m_fromPoint = from;
        m_toPoint = to;
        m_costs.assign(m_xs.size() * m_ys.size() * WAYS, UNKNOWN);
    }

    std::optional<CoordList> run() {
        // A* over (node, way in). A bend costs a micrometre, less than any step, so that of routes as long the one of
        // the fewest bends costs least. The length still to go is at least the distance along the raster; of places
        // that promise as much, the one nearer the end goes first, so that the search heads there.
        struct Reached {
            int64_t cost = std::numeric_limits<int64_t>::max();
            size_t previous = 0;
        };
        using Open = std::tuple<int64_t, int64_t, size_t>;
        std::vector<Reached> reached(m_xs.size() * m_ys.size() * (WAYS + 1));
        std::priority_queue<Open, std::vector<Open>, std::greater<>> open;
        const size_t first = state(m_from, NO_WAY);
        reached[first] = {0, first};
        open.emplace(guess(m_from), guess(m_from), first);
        while (!open.empty()) {
            const auto [estimate, toGo, current] = open.top();
            open.pop();
            const size_t at = current / (WAYS + 1);
            const int wayIn = int(current % (WAYS + 1));
            const Reached here = reached[current];
            if (estimate != here.cost + toGo)
                continue;
            if (at == m_to)
                return routeTo(current, reached);
            for (int way = 0; way < WAYS; ++way) {
                if (wayIn != NO_WAY && way == (wayIn ^ 1))
                    continue;
                const std::optional<size_t> next = step(at, way);
                const std::optional<int64_t> cost = next ? stepCost(at, way) : std::nullopt;
                if (!cost)
                    continue;
                const size_t after = state(*next, way);
                const int64_t better = here.cost + *cost + (wayIn != NO_WAY && way != wayIn ? 1 : 0);
                if (better < reached[after].cost) {
                    reached[after] = {better, current};
                    open.emplace(better + guess(*next), guess(*next), after);
                }
            }
        }
        return std::nullopt;
    }

private:
    static constexpr int32_t UNKNOWN = -1;
    static constexpr int32_t BLOCKED = -2;

    size_t node(size_t x, size_t y) const { return x * m_ys.size() + y; }
    static size_t state(size_t node, int wayIn) { return node * (WAYS + 1) + size_t(wayIn); }
    MetricCoord pointOf(size_t node) const {
        if (node == m_from)
            return m_fromPoint;
        if (node == m_to)
            return m_toPoint;
        return {m_xs[node / m_ys.size()], m_ys[node % m_ys.size()]};
    }

    int64_t guess(size_t node) const {
        const MetricCoord point = pointOf(node);
        return micrometres(std::abs(point.x - m_toPoint.x)) + micrometres(std::abs(point.y - m_toPoint.y));
    }

    std::optional<size_t> step(size_t from, int way) const {
        const size_t x = from / m_ys.size();
        const size_t y = from % m_ys.size();
        switch (way) {
        case 0:
            return x + 1 < m_xs.size() ? std::optional(node(x + 1, y)) : std::nullopt;
        case 1:
            return x > 0 ? std::optional(node(x - 1, y)) : std::nullopt;
        case 2:
            return y + 1 < m_ys.size() ? std::optional(node(x, y + 1)) : std::nullopt;
        default:
            return y > 0 ? std::optional(node(x, y - 1)) : std::nullopt;
        }
    }

    /// What the step from a node in a way adds to a route's length, or none if it is not clean; found as it is first
    /// taken.
    std::optional<int64_t> stepCost(size_t from, int way) {
        int32_t& known = m_costs[from * WAYS + size_t(way)];
        if (known == UNKNOWN) {
            const MetricCoord a = pointOf(from);
            const MetricCoord b = pointOf(*step(from, way));
            const RouteObstacles& beside = way < 2 ? m_level[from % m_ys.size()] : m_upright[from / m_ys.size()];
            const ContainerRectangle leg(std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y),
                                         std::max(a.y, b.y));
            const bool isNearBody = std::ranges::any_of(
                beside.bodies, [&](const ContainerRectangle& body) { return body.grow(NEAR_BODY).doesOverlap(leg); });
            known = !beside.isClean(a, b, m_start, m_end)
                        ? BLOCKED
                        : int32_t(micrometres(a.calculateDistance(b)) * (isNearBody ? BESIDE_BODY_COST : 1));
        }
        return known == BLOCKED ? std::nullopt : std::optional<int64_t>(known);
    }

    template <typename Reached>
    CoordList routeTo(size_t last, const std::vector<Reached>& reached) const {
        CoordList route;
        for (size_t at = last;; at = reached[at].previous) {
            route.push_back(pointOf(at / (WAYS + 1)));
            if (reached[at].previous == at)
                break;
        }
        std::ranges::reverse(route);
        // Only the bends and the ends.
        CoordList corners{route.front()};
        for (size_t i = 1; i + 1 < route.size(); ++i) {
            const bool isLevel = std::abs(route[i - 1].y - route[i].y) < SAME_LINE;
            const bool goesOnLevel = std::abs(route[i].y - route[i + 1].y) < SAME_LINE;
            if (isLevel != goesOnLevel)
                corners.push_back(route[i]);
        }
        if (route.size() > 1)
            corners.push_back(route.back());
        return corners;
    }

    MetricCoord m_start;
    MetricCoord m_end;
    MetricCoord m_fromPoint;
    MetricCoord m_toPoint;
    std::vector<float> m_xs;
    std::vector<float> m_ys;
    /// The obstacles beside each upright and each level line.
    std::vector<RouteObstacles> m_upright;
    std::vector<RouteObstacles> m_level;
    size_t m_from = 0;
    size_t m_to = 0;
    std::vector<int32_t> m_costs;
};

} // namespace

bool canLeave(MetricCoord point, MetricCoord start, MetricCoord end, const RouteObstacles& obstacles) {
    const CoordList steps{{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    return std::ranges::any_of(steps,
                               [&](MetricCoord step) { return obstacles.isClean(point, point.add(step), start, end); });
}

std::optional<CoordList> searchCleanRoute(MetricCoord from, MetricCoord to, MetricCoord start, MetricCoord end,
                                          const RouteObstacles& obstacles) {
    if (!obstacles.area)
        return std::nullopt;
    if (from.isEqual(to))
        return CoordList{from, to};
    // Most often there is no way because an end lies in a body or by another pin; that is soon seen.
    if (!canLeave(from, start, end, obstacles) || !canLeave(to, start, end, obstacles))
        return std::nullopt;
    return RasterSearch(from, to, start, end, obstacles).run();
}

} // namespace lumetra
