#pragma once

#include "model/geometry/MetricCoord.h"

#include <optional>

namespace lumetra {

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
    /// Lays the first and the last bend anew. Needs two points and both pins.
    void reanchor();

    void simplify();
    void removeShortLegs();
    /// A single pass, which may leave a point of a longer straight run.
    void removeStraightPoints();

private:
    void replaceShortLegAt(size_t index);
    /// These take off up to two points and leave at least one.
    void dropFirstBend();
    void dropLastBend();
    void bendToEndPin();
};

} // namespace lumetra
