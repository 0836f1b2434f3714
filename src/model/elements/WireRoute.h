#pragma once

#include "model/geometry/MetricCoord.h"

#include <optional>
#include <utility>
#include <vector>

namespace lumetra {

/// What a wire's route should keep off, as on the sheet it would seem joined to them: the pins that the wire is not
/// linked to, and the legs of wires that share no pin with it.
struct RouteObstacles {
    /// As near as the wire tool takes a pin to be on a leg.
    static constexpr float DISTANCE = 0.4f;

    CoordList pins;
    std::vector<std::pair<MetricCoord, MetricCoord>> legs;

    /// The pins that the route passes over, and then how far it runs along the legs. Less is better.
    std::pair<int, float> costOf(const CoordList& route) const;
};

/// A route of horizontal and vertical legs while it is being worked on, apart from the wire that it belongs to.
struct WireRoute {
    CoordList points;
    /// A bend goes first up or down and then sideways; a mirrored one the other way round.
    bool isBendMirrored = false;
    /// Where the pins of the two ends are, if the ends are anchored.
    std::optional<MetricCoord> startPin;
    std::optional<MetricCoord> endPin;

    MetricCoord corner(MetricCoord start, MetricCoord end) const;
    void addSection(MetricCoord start, MetricCoord end);
    /// Lays the first and the last bend anew. Needs two points and both pins. Of the ways that the two bends can
    /// turn, it takes the first that passes over the fewest pins and then runs least along other wires, trying the way
    /// of `isBendMirrored` first.
    void reanchor(const RouteObstacles& obstacles = {});

    void simplify();
    void removeShortLegs();
    /// A single pass, which may leave a point of a longer straight run.
    void removeStraightPoints();

private:
    void layEnds(bool firstBendMirrored, bool lastBendMirrored);
    void replaceShortLegAt(size_t index);
    /// These take off up to two points and leave at least one.
    void dropFirstBend();
    void dropLastBend();
    void bendToEndPin();
};

} // namespace lumetra
