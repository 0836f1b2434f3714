#pragma once

#include "model/elements/WireRoute.h"

#include <optional>

namespace lumetra {

/// The shortest route of horizontal and vertical legs from `from` to `to` on which every leg is clean of the
/// obstacles, as a leg of a route from `start` to `end`, or none. It runs on the raster of whole millimetres through
/// `from` and through `to`, within the obstacles' `area` and the box of the two. Where it runs beside a body, closer
/// than a raster step, it counts as longer, as it would seem to lie on the outline; of routes as long, it takes the one
/// of the fewest bends. The same obstacles always give the same route.
std::optional<CoordList> searchCleanRoute(MetricCoord from, MetricCoord to, MetricCoord start, MetricCoord end,
                                          const RouteObstacles& obstacles);

/// Whether a route from `start` to `end` can take a clean raster step from the point in any way.
bool canLeave(MetricCoord point, MetricCoord start, MetricCoord end, const RouteObstacles& obstacles);

} // namespace lumetra
