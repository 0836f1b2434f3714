#pragma once

#include "model/elements/SchematicElement.h"
#include "model/elements/WireRoute.h"
#include "model/geometry/SegmentGeometricHelper.h"

// What a sheet's wire must keep off so as not to seem joined to a pin: the pin's lead, and the pin's line just in
// front of its end. Worked out here from the drawing, apart from the routing's own obstacles.
namespace lumetra::test {

inline Lead leadOf(const Pin& pin, const SchematicElement& part) {
    const LinePrimitive stroke = pin.schematicRenderPin->stroke();
    return {stroke.Start.add(part.sheetPosition()), stroke.End.add(part.sheetPosition())};
}

/// Where a wire ending in front of a pin, on its line, seems to lead into it.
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

/// Whether the point lies on the lead, or on the pin's line in front of its end and within `IN_FRONT` of it.
inline bool isOnOrInFront(MetricCoord point, const Lead& lead) {
    if (SegmentGeometricHelper::getDistanceToSegment(point, lead.end, lead.inner) < TOUCHING)
        return true;
    const MetricCoord outward = lead.end.minus(lead.inner);
    const float length = outward.calculateDistance({});
    return length > 0.001f && SegmentGeometricHelper::getDistanceToSegment(
                                  point, lead.end, lead.end.add(outward.multiply(IN_FRONT / length))) < 0.01f;
}

/// Where the route, but for its own ends, has a bend on the pin's line in front of its end and within `IN_FRONT` of it,
/// as a leg that runs up to the pin and stops short.
inline std::optional<MetricCoord> bendInFrontOf(const CoordList& route, const Lead& lead) {
    for (size_t i = 1; i + 1 < route.size(); ++i) {
        if (isOnOrInFront(route[i], lead))
            return route[i];
    }
    return std::nullopt;
}

} // namespace lumetra::test
