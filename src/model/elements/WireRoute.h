#pragma once

#include "model/geometry/ContainerRectangle.h"
#include "model/geometry/MetricCoord.h"

#include <cstdint>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace lumetra {

/// A pin's lead on the sheet: from the pin's end, where wires join, to where it meets the body; and the boxes in which
/// a route meets it, worked out once, as every step of a search looks at them.
struct Lead {
    Lead(MetricCoord end, MetricCoord inner);

    MetricCoord end;
    MetricCoord inner;
    /// The lead itself.
    ContainerRectangle along;
    /// The lead with the clearance that a route keeps beside it.
    ContainerRectangle touched;
    /// The level and the upright line through the pin's end, as far as `RouteObstacles::LEAD_FRONT` from it, with that
    /// clearance.
    ContainerRectangle level;
    ContainerRectangle upright;
    /// All of the above.
    ContainerRectangle reach;
};

/// What a wire's route should keep off, as on the sheet it would seem joined to them: the pins that the wire is not
/// linked to and their leads, the bodies of the parts, its own included, across which it would read as a short, and the
/// legs of wires that share no pin with it. Along the legs of those that do share one, it would hide where the two
/// part.
struct RouteObstacles {
    using Leg = std::pair<MetricCoord, MetricCoord>;
    /// The pins passed over and the leads met, the bodies crossed, then how far the route runs along `legs`, then
    /// along `ownLegs`. Less is better.
    using Cost = std::tuple<int, int, float, float>;

    /// As near as the wire tool takes a pin to be on a leg.
    static constexpr float DISTANCE = 0.4f;
    /// How far a route keeps from a pin that it is not linked to: beyond the pin's drawn ring, and off the raster line
    /// beside it, where the ring would seem to join the two.
    static constexpr float PIN_CLEARANCE = 1.2f;
    /// How far beyond the route's points, or beyond the sheet's drawing, a search for a clean route may go.
    static constexpr float SEARCH_MARGIN = 10;
    /// How far beyond the box of its two points a search may look at most, whatever its `area`.
    static constexpr float MOST_SEARCH_MARGIN = 16 * SEARCH_MARGIN;
    /// How far a route keeps beside a lead: beyond the drawn widths of both, with a gap between.
    static constexpr float LEAD_CLEARANCE = 0.3f;
    /// How near to a pin's end a leg on a line through it, level or upright, seems to lead into the pin, as if it
    /// stopped short of it.
    static constexpr float LEAD_FRONT = 2;

    CoordList pins;
    /// A route meets a lead that it touches, or runs on a line through the pin's end up to within `LEAD_FRONT` of it,
    /// anywhere but at its own ends, which may lie there where a pin was turned onto another.
    std::vector<Lead> leads;
    /// The leads of the wire's own pins, which a route leaves at the pin's end rather than run along into the body.
    std::vector<Lead> ownLeads;
    /// A route crosses one that it touches anywhere but at its own ends, which may lie on the edge, as a pin may.
    std::vector<ContainerRectangle> bodies;
    std::vector<Leg> legs;
    std::vector<Leg> ownLegs;
    /// Where a route may be searched for when no bend or short detour is clean, such as the sheet's drawing and
    /// `SEARCH_MARGIN` about it; all of the obstacles within it must be given. Without it, there is no search.
    std::optional<ContainerRectangle> area;

    /// It stops short when the route passes over more pins than `mostPins`.
    Cost costOf(const CoordList& route, std::optional<int> mostPins = std::nullopt) const;
    static bool isClean(const Cost& cost);
    /// Whether a leg of a route from `start` to `end` is clean: as `isClean` of the route's cost, a leg at a time.
    bool isClean(MetricCoord from, MetricCoord to, MetricCoord start, MetricCoord end) const;
};

/// How many steps the searches for one wire's route may take together: counted in nodes that a search takes up, so
/// that every device stops at the same one and lays the same route.
struct SearchBudget {
    static constexpr int64_t STEPS = 10000;
    int64_t steps = STEPS;
};

/// A route of horizontal and vertical legs while it is being worked on, apart from the wire that it belongs to.
struct WireRoute {
    CoordList points;
    /// A bend goes first up or down and then sideways; a mirrored one the other way round.
    bool isBendMirrored = false;
    /// Where the pins of the two ends are, if the ends are anchored.
    std::optional<MetricCoord> startPin;
    std::optional<MetricCoord> endPin;

    /// How far from its pin, or from the bend after it, a detour's extra leg may go to keep the route clean.
    static constexpr float DETOUR_REACH = 4;

    MetricCoord corner(MetricCoord start, MetricCoord end) const;
    void addSection(MetricCoord start, MetricCoord end);

    /// Lays the first and the last bend anew. Needs two points and both pins. Of the ways that the two bends can
    /// turn, it takes the first of the least cost, trying the way of `isBendMirrored` first. When none of them is
    /// clean, one end takes one more bend: the shortest such detour of the least cost, if that is less. When none of
    /// those is clean either and the obstacles have an `area`, the ends take the shortest clean routes on the raster
    /// to the points between the first and the last bend, which stay; where those have none, the whole route is
    /// searched for, within what is left of `budget` (a budget of its own without one). Only where that finds none
    /// either does the route go the way of least harm.
    void reanchor(const RouteObstacles& obstacles = {}, SearchBudget* budget = nullptr);
    /// The route of `reanchor`'s search from these points, if any is clean; none without an `area`.
    std::optional<CoordList> searched(const RouteObstacles& obstacles, SearchBudget& budget) const;

    void simplify();
    void removeShortLegs();
    /// A single pass, which may leave a point of a longer straight run.
    void removeStraightPoints();

private:
    void layEnds(bool firstBendMirrored, bool lastBendMirrored);
    /// Those of both ends of the routes, each once, the shortest first.
    static std::vector<CoordList> detoursOf(const std::vector<WireRoute>& routes);
    /// Routes from the first of two or more points to the second corner after it, by three legs instead of two.
    static std::vector<CoordList> detoursFromStart(const CoordList& route);
    void replaceShortLegAt(size_t index);
    /// These take off up to two points and leave at least one.
    void dropFirstBend();
    void dropLastBend();
    void bendToEndPin();
};

} // namespace lumetra
