#pragma once

#include "model/elements/WireRoute.h"

#include <optional>

namespace lumetra {

/// The shortest route of horizontal and vertical legs from `from` to `to` on which every leg is clean of the
/// obstacles, as a leg of a route from `start` to `end`, or none. It runs on the raster of whole millimetres through
/// `from` and through `to`, within the obstacles' `area` and the box of the two. Where it runs beside a body, closer
/// than a raster step, it counts as longer, as it would seem to lie on the outline; of routes as long, it takes the one
/// of the fewest bends. The same obstacles and budget always give the same route.
///
/// It searches a window about the two points, which grows while what it found may not be the shortest, up to a
/// bounded number of nodes, each window's size checked before anything is allocated. Where the budget runs out or the
/// window may grow no more, it gives the clean route that it found last, if any. Places too far out for a float to
/// hold a raster step exactly are not searched.
std::optional<CoordList> searchCleanRoute(MetricCoord from, MetricCoord to, MetricCoord start, MetricCoord end,
                                          const RouteObstacles& obstacles, SearchBudget& budget);

/// Whether a route from `start` to `end` can take a clean raster step from the point in any way.
bool canLeave(MetricCoord point, MetricCoord start, MetricCoord end, const RouteObstacles& obstacles);

} // namespace lumetra
