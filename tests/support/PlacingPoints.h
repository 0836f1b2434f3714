#pragma once

#include "model/geometry/MetricCoord.h"
#include "model/json/PcbSerialDifferencer.h"

#include <cmath>

namespace lumetra::test {

/// The points at the members of an element's stored state that place it, on the board or on the sheet: where it lies,
/// a centre, the points of a line or an outline and the ends of an arc, each a point of the form {"x": X, "y": Y}.
inline CoordList placingPoints(const json::object& state, bool sheet) {
    CoordList points;
    const auto take = [&points](const json::value& value) {
        const json::object* point = value.if_object();
        if (point && point->contains("x") && point->contains("y"))
            points.emplace_back(point->at("x").to_number<float>(), point->at("y").to_number<float>());
    };
    const PcbSerialDifferencer::Placements wanted =
        sheet ? PcbSerialDifferencer::SHEET_PLACEMENT : PcbSerialDifferencer::BOARD_PLACEMENT;
    for (const auto& [key, value] : state) {
        if (PcbSerialDifferencer::placementOf(key) != wanted)
            continue;
        take(value);
        if (const json::array* list = value.if_array())
            std::ranges::for_each(*list, take);
        if (const json::object* arc = value.if_object(); arc && arc->contains("start") && arc->contains("end")) {
            take(arc->at("start"));
            take(arc->at("end"));
        }
    }
    return points;
}

/// The distance of every point from every other, which neither a move nor a turn nor a mirror changes.
inline std::vector<float> distancesBetween(const CoordList& points) {
    std::vector<float> distances;
    for (size_t i = 0; i < points.size(); ++i) {
        for (size_t j = i + 1; j < points.size(); ++j)
            distances.push_back(std::hypot(points[i].x - points[j].x, points[i].y - points[j].y));
    }
    return distances;
}

} // namespace lumetra::test
