/*
 * Tests whether two segments share an end or cross. End points are matched with `isEqual`, while
 * the crossing test compares exactly.
 */
#include "model/geometry/Primitives.h"

#include <algorithm>

namespace lumetra {
namespace {

// Each pair may come in either order, and ranges that only touch overlap.
bool rangesOverlap(double a1, double a2, double b1, double b2) {
    return std::min(a1, a2) <= std::max(b1, b2) && std::min(b1, b2) <= std::max(a1, a2);
}

} // namespace

bool LinePrimitive::hasCommonEndOrStartPoint(const LinePrimitive& other) const {
    return Start.isEqual(other.Start) || Start.isEqual(other.End) || End.isEqual(other.Start) || End.isEqual(other.End);
}

bool LinePrimitive::interSectsWith(const LinePrimitive& other) const {
    // A single point would pass the collinear test below against any segment, and then count as a
    // hit anywhere in that segment's bounding box.
    if (Start == End || other.Start == other.End)
        return false;
    const double x1 = Start.x, y1 = Start.y, x2 = End.x, y2 = End.y;
    const double x3 = other.Start.x, y3 = other.Start.y, x4 = other.End.x, y4 = other.End.y;

    // The lines meet at the fractions f / e of this segment and g / e of the other.
    const double e = (y2 - y1) * (x3 - x4) - (x2 - x1) * (y3 - y4);
    if (e != 0) {
        const double f = (x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4);
        const double g = (x2 - x1) * (y1 - y3) - (y2 - y1) * (x1 - x3);
        // Testing f and g against 0 to e avoids a division and works for either sign of e. The
        // diagonals (0,0)-(2,2) and (0,2)-(2,0) give e = -8 and f = g = -4, so they cross halfway.
        return rangesOverlap(f, f, 0, e) && rangesOverlap(g, g, 0, e);
    }
    // The lines are parallel here, so one point of the other segment on this line puts all of it
    // there. Both axes are then compared, because the x ranges of two vertical segments on one
    // line always overlap.
    const bool collinear = (y3 - y1) * x2 + (y2 - y3) * x1 + (y1 - y2) * x3 == 0;
    return collinear && rangesOverlap(x1, x2, x3, x4) && rangesOverlap(y1, y2, y3, y4);
}

} // namespace lumetra
