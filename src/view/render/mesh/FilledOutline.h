#pragma once

#include "view/render/mesh/Triangulation.h"

namespace lumetra {

/// A triangulated area that knows its rim, so that it can be drawn with a soft edge. Made once for a glyph, it is
/// drawn at any place and size.
struct FilledOutline {
    FilledOutline() = default;
    explicit FilledOutline(Triangulation triangulation);

    Triangulation fill;
    /// The edges that only one triangle has, as indices of their ends. A cut from the rim to a hole is not among them.
    std::vector<std::pair<quint32, quint32>> rim;
    /// For each point, the move that shifts both of its rim edges outwards by one unit.
    CoordList outwards;
    /// Half the mean width of the area's strokes.
    float halfThickness = 0;
};

} // namespace lumetra
