/*
 * Finds the rim of a triangulated area by cancelling shared edges, then sums the rim's normals at
 * each point and scales them into outward moves.
 */
#include "view/render/mesh/FilledOutline.h"

#include <set>

namespace lumetra {
namespace {

/// Keeps the move of a sharp tip to twice that of a straight edge.
constexpr float SHARPEST_BEND = 1;

} // namespace

FilledOutline::FilledOutline(Triangulation triangulation)
    : fill(std::move(triangulation)), outwards(fill.points.size()) {
    std::multiset<std::pair<quint32, quint32>> edges;
    for (size_t corner = 0; corner < fill.triangles.size(); ++corner) {
        const quint32 from = fill.triangles[corner];
        const quint32 to = fill.triangles[corner % 3 == 2 ? corner - 2 : corner + 1];
        // Neighbouring triangles run through a shared edge in opposite directions, so each such
        // pair cancels and only rim edges remain. This relies on all triangles winding the same
        // way.
        if (const auto twin = edges.find({to, from}); twin != edges.end())
            edges.erase(twin);
        else if (from != to)
            edges.insert({from, to});
    }
    rim.assign(edges.begin(), edges.end());

    float area = 0;
    float perimeter = 0;
    for (const auto& [from, to] : rim) {
        const MetricCoord a = fill.points[from].minus(fill.points.front());
        const MetricCoord b = fill.points[to].minus(fill.points.front());
        const float length = a.calculateDistance(b);
        if (length <= 0)
            continue;
        const MetricCoord normal = b.calcualteNormalVector(a).multiply(1 / length);
        outwards[from] = outwards[from].add(normal);
        outwards[to] = outwards[to].add(normal);
        area += (a.x * b.y - b.x * a.y) / 2;
        perimeter += length;
    }
    // Along a straight edge the unit normals add up to length 2, giving a move of 1; at a right
    // angle (1, 1) stays (1, 1). Points off the rim keep zero.
    for (MetricCoord& sum : outwards)
        sum = sum.multiply(2 / std::max(sum.x * sum.x + sum.y * sum.y, SHARPEST_BEND));
    // A long strip of length L and width w gives about Lw / 2L, which is w / 2.
    halfThickness = perimeter > 0 ? std::abs(area) / perimeter : 0;
}

} // namespace lumetra
