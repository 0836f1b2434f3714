#pragma once

#include "model/geometry/MetricCoord.h"

namespace lumetra::MetricCoordListHelper {

/// The neighbours of corner `i` (0 to 3) among the four corners of a rectangle.
inline MetricCoord getRectPointCenter(const CoordList& corners, size_t i) {
    return corners.at(i);
}

inline MetricCoord getRectPointAfter(const CoordList& corners, size_t i) {
    return corners.at((i + 1) % 4);
}

inline MetricCoord getRectPointOpposite(const CoordList& corners, size_t i) {
    return corners.at((i + 2) % 4);
}

inline MetricCoord getRectPointBefore(const CoordList& corners, size_t i) {
    return corners.at((i + 3) % 4);
}

/// An odd point goes to the second half.
inline std::pair<CoordList, CoordList> SplitAtHalf(const CoordList& points) {
    const auto middle = points.begin() + std::ssize(points) / 2;
    return {CoordList(points.begin(), middle), CoordList(middle, points.end())};
}

} // namespace lumetra::MetricCoordListHelper
