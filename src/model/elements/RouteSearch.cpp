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
        const float left = m_xs.front(), right = m_xs.back(), bottom = m_ys.front(), top = m_ys.back();
        // What lies on or beside each line, so that a step looks only at that.
        for (const float x : m_xs)
            m_upright.push_back(obstacles.near({x, x, bottom, top}));
        for (const float y : m_ys)
            m_level.push_back(obstacles.near({left, right, y, y}));
        m_from = node(indexOf(m_xs, from.x), indexOf(m_ys, from.y));
        m_to = node(indexOf(m_xs, to.x), indexOf(m_ys, to.y));
        m_fromPoint = from;
        m_toPoint = to;
        m_clean.assign(m_xs.size() * m_ys.size() * WAYS, UNKNOWN);
    }

    std::optional<CoordList> run() {
        // A* over (node, way in) with the length and then the bends as the cost; the length still to go is at least
        // the distance along the raster, which is what leads it.
        struct Reached {
            int64_t length = std::numeric_limits<int64_t>::max();
            int bends = std::numeric_limits<int>::max();
            size_t previous = 0;
        };
        using Open = std::tuple<int64_t, int, size_t>;
        std::vector<Reached> reached(m_xs.size() * m_ys.size() * (WAYS + 1));
        std::priority_queue<Open, std::vector<Open>, std::greater<>> open;
        const size_t first = state(m_from, NO_WAY);
        reached[first] = {0, 0, first};
        open.emplace(guess(m_from), 0, first);
        while (!open.empty()) {
            const auto [estimate, bends, current] = open.top();
            open.pop();
            const size_t at = current / (WAYS + 1);
            const int wayIn = int(current % (WAYS + 1));
            const Reached here = reached[current];
            if (estimate != here.length + guess(at) || bends != here.bends)
                continue;
            if (at == m_to)
                return routeTo(current, reached);
            for (int way = 0; way < WAYS; ++way) {
                if (wayIn != NO_WAY && way == (wayIn ^ 1))
                    continue;
                const std::optional<size_t> next = step(at, way);
                if (!next || !isClean(at, way))
                    continue;
                const size_t after = state(*next, way);
                const Reached better{here.length + costOf(at, way, *next),
                                     here.bends + (wayIn != NO_WAY && way != wayIn ? 1 : 0), current};
                if (std::tie(better.length, better.bends) < std::tie(reached[after].length, reached[after].bends)) {
                    reached[after] = better;
                    open.emplace(better.length + guess(*next), better.bends, after);
                }
            }
        }
        return std::nullopt;
    }

private:
    static constexpr int8_t UNKNOWN = -1;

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

    bool isClean(size_t from, int way) {
        int8_t& known = m_clean[from * WAYS + size_t(way)];
        if (known == UNKNOWN) {
            const size_t to = *step(from, way);
            const RouteObstacles& beside = way < 2 ? m_level[from % m_ys.size()] : m_upright[from / m_ys.size()];
            known = beside.isClean(pointOf(from), pointOf(to), m_start, m_end) ? 1 : 0;
        }
        return known == 1;
    }

    int64_t costOf(size_t from, int way, size_t to) const {
        const MetricCoord a = pointOf(from);
        const MetricCoord b = pointOf(to);
        const ContainerRectangle step(std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y));
        const RouteObstacles& beside = way < 2 ? m_level[from % m_ys.size()] : m_upright[from / m_ys.size()];
        const bool isNearBody = std::ranges::any_of(
            beside.bodies, [&](const ContainerRectangle& body) { return body.grow(NEAR_BODY).doesOverlap(step); });
        return micrometres(a.calculateDistance(b)) * (isNearBody ? BESIDE_BODY_COST : 1);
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
    /// Whether the step from a node in a way is clean, found as it is first taken.
    std::vector<int8_t> m_clean;
};

} // namespace

std::optional<CoordList> searchCleanRoute(MetricCoord from, MetricCoord to, MetricCoord start, MetricCoord end,
                                          const RouteObstacles& obstacles) {
    if (!obstacles.area)
        return std::nullopt;
    if (from.isEqual(to))
        return CoordList{from, to};
    return RasterSearch(from, to, start, end, obstacles).run();
}

} // namespace lumetra
