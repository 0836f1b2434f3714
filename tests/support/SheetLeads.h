#pragma once

#include "model/elements/SchematicElement.h"
#include "model/elements/WireRoute.h"
#include "model/geometry/SegmentGeometricHelper.h"

// What a sheet's wire must keep off so as not to seem joined to a pin: the pin's lead, and the lines through the pin's
// end near it. Worked out here from the drawing, apart from the routing's own obstacles.
namespace lumetra::test {

inline Lead leadOf(const Pin& pin, const SchematicElement& part) {
    const LinePrimitive stroke = pin.schematicRenderPin->stroke();
    return {stroke.Start.add(part.sheetPosition()), stroke.End.add(part.sheetPosition())};
}

/// How near to a pin's end a wire that stops on a line through it, level or upright, seems to lead into it.
constexpr float IN_FRONT = 2;

/// As near as two drawn lines come before they seem to touch.
constexpr float TOUCHING = 0.2f;

/// Whether the route touches the lead anywhere but at the route's own ends, which may lie on it where a pin was turned
/// onto another. Sampled, so that a leg along the lead counts as well as one across it.
inline bool meetsLead(const CoordList& route, const Lead& lead) {
    constexpr float SAMPLE = 0.05f;
    for (size_t i = 1; i < route.size(); ++i) {
        const float length = route[i - 1].calculateDistance(route[i]);
        for (float along = 0; along <= length; along += SAMPLE) {
            const MetricCoord point =
                length > 0 ? route[i - 1].add(route[i].minus(route[i - 1]).multiply(along / length)) : route[i];
            if (point.calculateDistance(route.front()) > TOUCHING && point.calculateDistance(route.back()) > TOUCHING &&
                SegmentGeometricHelper::getDistanceToSegment(point, lead.end, lead.inner) < TOUCHING)
                return true;
        }
    }
    return false;
}

/// Whether the point lies on the lead, or on the level or upright line through the pin's end within `IN_FRONT` of it.
inline bool isOnOrInFront(MetricCoord point, const Lead& lead) {
    constexpr float ON_LINE = 0.01f;
    return SegmentGeometricHelper::getDistanceToSegment(point, lead.end, lead.inner) < TOUCHING ||
           (point.calculateDistance(lead.end) <= IN_FRONT + ON_LINE &&
            (std::abs(point.x - lead.end.x) < ON_LINE || std::abs(point.y - lead.end.y) < ON_LINE));
}

/// Where the route, but for its own ends, bends on a line through the pin's end within `IN_FRONT` of it, so that one
/// of its legs runs up to the pin and stops short.
inline std::optional<MetricCoord> bendInFrontOf(const CoordList& route, const Lead& lead) {
    for (size_t i = 1; i + 1 < route.size(); ++i) {
        if (isOnOrInFront(route[i], lead))
            return route[i];
    }
    return std::nullopt;
}

} // namespace lumetra::test
