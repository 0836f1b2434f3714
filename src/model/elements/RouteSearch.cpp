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
/// Beyond this many millimetres from the origin a raster step is no longer exact in a float, so no search goes there.
constexpr float MOST_PLACE = 1e6f;
/// At most so many lines across a window, counted before any is made.
constexpr double MOST_LINES = 8192;
/// At most so many nodes in a window, which is what a search allocates.
constexpr size_t MOST_NODES = size_t(1) << 17;
/// A window first reaches this far beyond the box of the two points, and twice as far each time after, up to
/// `RouteObstacles::MOST_SEARCH_MARGIN`.
constexpr float FIRST_MARGIN = RouteObstacles::SEARCH_MARGIN;
/// A step that runs this near a body, where it would seem to lie on the outline, counts as `BESIDE_BODY_COST` times
/// its length, so that a route keeps a raster step off a body where it can.
constexpr float NEAR_BODY = 0.75f;
constexpr int64_t BESIDE_BODY_COST = 3;

/// At least as many lines as `rasterLines` makes, or none where that would not be exact or would be too many.
std::optional<double> mostLines(float a, float b, float low, float high) {
    low = std::min({low, a, b});
    high = std::max({high, a, b});
    // Written so that a NaN fails too.
    if (!(low >= -MOST_PLACE && high <= MOST_PLACE))
        return std::nullopt;
    const double lines = 2 * (std::floor(double(high) - double(low)) + 1);
    return lines <= MOST_LINES ? std::optional(lines) : std::nullopt;
}

/// The lines of the raster through `a` and through `b` from `low` to `high`, each once; where the two rasters meet, a
/// line through `a` or `b` itself is the one kept. Only where `mostLines` gives a count.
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

/// A step along a line meets only what lies within this of it along the line: a pin within clearance, a body that it
/// touches or runs beside, a leg that it runs along.
constexpr float ALONG_REACH = 2;
/// Each line is cut into pieces of this length, and a step looks only at what lies beside the piece that it starts in.
constexpr float PIECE = 8;

/// What a step along one line may meet, by the piece of the line that the step starts in.
struct Beside {
    float origin = 0;
    std::vector<RouteObstacles> pieces;

    const RouteObstacles& at(float along) const {
        const auto piece = int64_t(std::floor((along - origin) / PIECE));
        return pieces[size_t(std::clamp<int64_t>(piece, 0, int64_t(pieces.size()) - 1))];
    }
};

/// For each of the lines, across which `across` stays the same, what a step along it may meet: the pins, leads and
/// bodies within clearance of it, and the legs that may run along it, by the pieces of the line as long as `others`
/// reach. A leg across the lines never runs along one.
std::vector<Beside> besideEach(const std::vector<float>& lines, const std::vector<float>& others,
                               float MetricCoord::*across, float MetricCoord::*along, const RouteObstacles& obstacles) {
    constexpr float NEAR = std::max(RouteObstacles::DISTANCE, RouteObstacles::PIN_CLEARANCE);
    const float origin = others.front();
    const size_t pieceCount = size_t((others.back() - origin) / PIECE) + 1;
    std::vector<Beside> beside(lines.size(), Beside{origin, std::vector<RouteObstacles>(pieceCount)});
    // A step of at most a raster step from a piece reaches beyond it by that and by what it may meet, with room.
    constexpr float REACH = ALONG_REACH + 2;
    const auto eachPiece = [&](MetricCoord one, MetricCoord other, const auto& add) {
        const auto first = std::ranges::lower_bound(lines, std::min(one.*across, other.*across) - NEAR);
        const auto last = std::ranges::upper_bound(lines, std::max(one.*across, other.*across) + NEAR);
        if (first >= last)
            return;
        const auto low = int64_t(std::floor((std::min(one.*along, other.*along) - REACH - origin) / PIECE));
        const auto high = int64_t(std::floor((std::max(one.*along, other.*along) + REACH - origin) / PIECE));
        for (auto line = first; line < last; ++line) {
            for (int64_t piece = std::max<int64_t>(low, 0); piece <= std::min(high, int64_t(pieceCount) - 1); ++piece)
                add(beside[size_t(line - lines.begin())].pieces[size_t(piece)]);
        }
    };
    for (const MetricCoord pin : obstacles.pins)
        eachPiece(pin, pin, [&](RouteObstacles& near) { near.pins.push_back(pin); });
    for (const ContainerRectangle& body : obstacles.bodies)
        eachPiece(body.Topleft(), body.BottomRight(), [&](RouteObstacles& near) { near.bodies.push_back(body); });
    const auto addLeads = [&](const std::vector<Lead>& leads, auto RouteObstacles::*into) {
        for (const Lead& lead : leads) {
            eachPiece(lead.reach.Topleft(), lead.reach.BottomRight(),
                      [&](RouteObstacles& near) { (near.*into).push_back(lead); });
        }
    };
    addLeads(obstacles.leads, &RouteObstacles::leads);
    addLeads(obstacles.ownLeads, &RouteObstacles::ownLeads);
    const auto addLegs = [&](const std::vector<RouteObstacles::Leg>& legs, auto RouteObstacles::*into) {
        for (const RouteObstacles::Leg& leg : legs) {
            if (std::abs(leg.first.*across - leg.second.*across) < SAME_LINE)
                eachPiece(leg.first, leg.second, [&](RouteObstacles& near) { (near.*into).push_back(leg); });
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

/// What a search has reached and the steps that it has costed, kept from one search to the next on the same thread, so
/// that a search over a large area need not first clear as much memory. An entry counts only in the round that wrote
/// it. What a node holds lies together, as a search reads it together.
struct Workspace {
    struct Reached {
        int64_t cost = 0;
        uint32_t previous = 0;
        uint32_t round = 0;
    };
    struct Step {
        int32_t cost = 0;
        uint32_t round = 0;
    };
    struct Node {
        std::array<Reached, WAYS + 1> reached;
        std::array<Step, WAYS> steps;
    };
    /// Beyond this many nodes the memory goes back after the search.
    static constexpr size_t KEPT_NODES = MOST_NODES;

    std::vector<Node> nodes;
    uint32_t round = 0;

    void begin(size_t count) {
        if (nodes.size() < count)
            nodes.resize(count);
        if (++round == 0) {
            std::ranges::fill(nodes, Node{});
            round = 1;
        }
    }

    void end() {
        if (nodes.size() > KEPT_NODES)
            nodes = {};
    }

    Reached& reached(size_t state) { return nodes[state / (WAYS + 1)].reached[state % (WAYS + 1)]; }
    const Reached& reached(size_t state) const { return nodes[state / (WAYS + 1)].reached[state % (WAYS + 1)]; }
};

thread_local Workspace workspace;

/// How a search in one window ended.
struct Outcome {
    std::optional<CoordList> route;
    int64_t cost = 0;
    /// It found no route, and nothing that it reached lay on the window's edge, so a larger window gives none either.
    bool isClosedIn = false;
};

class RasterSearch {
public:
    /// Only with `xs` and `ys` of at most `MOST_NODES` nodes, made by `rasterLines` through the two points.
    RasterSearch(MetricCoord from, MetricCoord to, MetricCoord start, MetricCoord end, std::vector<float> xs,
                 std::vector<float> ys, const RouteObstacles& obstacles)
        : m_start(start), m_end(end), m_xs(std::move(xs)), m_ys(std::move(ys)) {
        // What lies on or beside each line, so that a step looks only at that.
        m_upright = besideEach(m_xs, m_ys, &MetricCoord::x, &MetricCoord::y, obstacles);
        m_level = besideEach(m_ys, m_xs, &MetricCoord::y, &MetricCoord::x, obstacles);
        m_from = node(indexOf(m_xs, from.x), indexOf(m_ys, from.y));
        m_to = node(indexOf(m_xs, to.x), indexOf(m_ys, to.y));
        m_fromPoint = from;
        m_toPoint = to;
        // How far each line lies from the end, which every guess adds up.
        for (const float x : m_xs)
            m_toGoAcross.push_back(micrometres(std::abs(x - to.x)));
        for (const float y : m_ys)
            m_toGoUp.push_back(micrometres(std::abs(y - to.y)));
        workspace.begin(m_xs.size() * m_ys.size());
    }

    ~RasterSearch() { workspace.end(); }
    RasterSearch(const RasterSearch&) = delete;
    RasterSearch& operator=(const RasterSearch&) = delete;

    /// Each node that it takes from the open list spends a step of the budget; with none left, it stops.
    Outcome run(SearchBudget& budget) {
        // A* over (node, way in). A bend costs a micrometre, less than any step, so that of routes as long the one of
        // the fewest bends costs least. The length still to go is at least the distance along the raster; of places
        // that promise as much, the one nearer the end goes first, so that the search heads there.
        using Open = std::tuple<int64_t, int64_t, size_t>;
        const uint32_t round = workspace.round;
        const auto costTo = [&](size_t state) {
            const Workspace::Reached& reached = workspace.reached(state);
            return reached.round == round ? reached.cost : std::numeric_limits<int64_t>::max();
        };
        std::priority_queue<Open, std::vector<Open>, std::greater<>> open;
        const size_t first = state(m_from, NO_WAY);
        workspace.reached(first) = {0, uint32_t(first), round};
        open.emplace(guess(m_from), guess(m_from), first);
        bool isOnEdge = false;
        while (!open.empty()) {
            if (budget.steps <= 0)
                return {};
            const auto [estimate, toGo, current] = open.top();
            open.pop();
            const size_t at = current / (WAYS + 1);
            const int wayIn = int(current % (WAYS + 1));
            const Workspace::Reached here = workspace.reached(current);
            if (estimate != here.cost + toGo)
                continue;
            --budget.steps;
            if (at == m_to)
                return {routeTo(current), here.cost};
            isOnEdge = isOnEdge || isEdge(at);
            for (int way = 0; way < WAYS; ++way) {
                if (wayIn != NO_WAY && way == (wayIn ^ 1))
                    continue;
                const std::optional<size_t> next = step(at, way);
                const std::optional<int64_t> cost = next ? stepCost(at, way) : std::nullopt;
                if (!cost)
                    continue;
                const size_t after = state(*next, way);
                const int64_t better = here.cost + *cost + (wayIn != NO_WAY && way != wayIn ? 1 : 0);
                if (better < costTo(after)) {
                    workspace.reached(after) = {better, uint32_t(current), round};
                    const int64_t toGoNext = guess(*next);
                    open.emplace(better + toGoNext, toGoNext, after);
                }
            }
        }
        return {.isClosedIn = !isOnEdge};
    }

private:
    static constexpr int32_t BLOCKED = -1;

    size_t node(size_t x, size_t y) const { return x * m_ys.size() + y; }
    bool isEdge(size_t node) const {
        const size_t x = node / m_ys.size();
        const size_t y = node % m_ys.size();
        return x == 0 || y == 0 || x + 1 == m_xs.size() || y + 1 == m_ys.size();
    }
    static size_t state(size_t node, int wayIn) { return node * (WAYS + 1) + size_t(wayIn); }
    MetricCoord pointOf(size_t node) const {
        if (node == m_from)
            return m_fromPoint;
        if (node == m_to)
            return m_toPoint;
        return {m_xs[node / m_ys.size()], m_ys[node % m_ys.size()]};
    }

    int64_t guess(size_t node) const {
        if (node == m_from || node == m_to) {
            const MetricCoord point = pointOf(node);
            return micrometres(std::abs(point.x - m_toPoint.x)) + micrometres(std::abs(point.y - m_toPoint.y));
        }
        return m_toGoAcross[node / m_ys.size()] + m_toGoUp[node % m_ys.size()];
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
        Workspace::Step& known = workspace.nodes[from].steps[size_t(way)];
        if (known.round != workspace.round) {
            known.round = workspace.round;
            const MetricCoord a = pointOf(from);
            const MetricCoord b = pointOf(*step(from, way));
            const RouteObstacles& beside =
                way < 2 ? m_level[from % m_ys.size()].at(a.x) : m_upright[from / m_ys.size()].at(a.y);
            const ContainerRectangle leg(std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y),
                                         std::max(a.y, b.y));
            const bool isNearBody = std::ranges::any_of(
                beside.bodies, [&](const ContainerRectangle& body) { return body.grow(NEAR_BODY).doesOverlap(leg); });
            known.cost = !beside.isClean(a, b, m_start, m_end)
                             ? BLOCKED
                             : int32_t(micrometres(a.calculateDistance(b)) * (isNearBody ? BESIDE_BODY_COST : 1));
        }
        return known.cost == BLOCKED ? std::nullopt : std::optional<int64_t>(known.cost);
    }

    CoordList routeTo(size_t last) const {
        CoordList route;
        for (size_t at = last;; at = workspace.reached(at).previous) {
            route.push_back(pointOf(at / (WAYS + 1)));
            if (workspace.reached(at).previous == at)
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
    std::vector<Beside> m_upright;
    std::vector<Beside> m_level;
    size_t m_from = 0;
    size_t m_to = 0;
    std::vector<int64_t> m_toGoAcross;
    std::vector<int64_t> m_toGoUp;
};

} // namespace

bool canLeave(MetricCoord point, MetricCoord start, MetricCoord end, const RouteObstacles& obstacles) {
    const CoordList steps{{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    return std::ranges::any_of(steps,
                               [&](MetricCoord step) { return obstacles.isClean(point, point.add(step), start, end); });
}

std::optional<CoordList> searchCleanRoute(MetricCoord from, MetricCoord to, MetricCoord start, MetricCoord end,
                                          const RouteObstacles& obstacles, SearchBudget& budget) {
    if (!obstacles.area || budget.steps <= 0)
        return std::nullopt;
    if (from.isEqual(to))
        return CoordList{from, to};
    // Most often there is no way because an end lies in a body or by another pin; that is soon seen.
    if (!canLeave(from, start, end, obstacles) || !canLeave(to, start, end, obstacles))
        return std::nullopt;
    const ContainerRectangle area = *obstacles.area;
    const ContainerRectangle box(std::min(from.x, to.x), std::max(from.x, to.x), std::min(from.y, to.y),
                                 std::max(from.y, to.y));
    // A route that leaves a window somewhere is longer than the distance by more than twice its margin, and so costs
    // more: one found within a window that costs less is the one that the whole area gives. Else the window grows, as
    // far as it may.
    const double distance = double(box.right() - box.left()) + double(box.top() - box.bottom());
    std::optional<CoordList> found;
    for (float margin = FIRST_MARGIN; margin <= RouteObstacles::MOST_SEARCH_MARGIN; margin *= 2) {
        const ContainerRectangle window = box.grow(margin).clipTo(area);
        const std::optional<double> across = mostLines(from.x, to.x, window.left(), window.right());
        const std::optional<double> upward = mostLines(from.y, to.y, window.bottom(), window.top());
        if (!across || !upward)
            return found;
        std::vector<float> xs = rasterLines(from.x, to.x, window.left(), window.right());
        std::vector<float> ys = rasterLines(from.y, to.y, window.bottom(), window.top());
        if (xs.size() * ys.size() > MOST_NODES)
            return found;
        Outcome outcome = RasterSearch(from, to, start, end, std::move(xs), std::move(ys), obstacles).run(budget);
        const bool isWhole = window == area;
        if (outcome.route) {
            found = std::move(outcome.route);
            if (isWhole || double(outcome.cost) < (distance + 2 * double(margin) - 1) * 1000)
                return found;
        }
        if (isWhole || outcome.isClosedIn || budget.steps <= 0)
            return found;
    }
    return found;
}

} // namespace lumetra
