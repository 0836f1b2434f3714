#pragma once

#include "model/geometry/ContainerRectangle.h"

/// Transformations of point lists. Each returns the new list.
namespace lumetra::CoordListHelper {

[[nodiscard]] CoordList moveWithOffset(MetricCoord offsetVector, CoordList points);
/// An index outside the list moves nothing.
[[nodiscard]] CoordList modifyBreakPoint(MetricCoord offset, int breakpoint, CoordList points);
[[nodiscard]] CoordList mirrorVertical(MetricCoord centerCoord, CoordList points);
[[nodiscard]] CoordList mirrorHorizontal(MetricCoord centerCoord, CoordList points);
[[nodiscard]] CoordList rotate(MetricCoord centerCoord, float angle, CoordList points);
/// Moves the list as a whole so that its first point lies on the editor's raster.
[[nodiscard]] CoordList snapToGrid(CoordList points);

/// The box of the points, larger by `offset` on every side; the zero box for no points.
lumetra::ContainerRectangle ContainerRectangle(float offset, std::span<const MetricCoord> points);

CoordList convertVector2ListToMetricCoordList(std::span<const Vector2> vectors);

} // namespace lumetra::CoordListHelper
