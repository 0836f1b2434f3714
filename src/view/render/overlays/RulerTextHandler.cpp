/*
 * Turns the ruler's two cross centres into five rows of caption and formatted value, in the order
 * in which they are shown.
 */
#include "view/render/overlays/RulerTextHandler.h"

#include "base/PcbResourceManager.h"
#include "model/geometry/PCBUnitHelper.h"
#include "model/store/Overlays.h"

namespace lumetra {

std::array<RulerTextHandler::Row, 5> RulerTextHandler::rowsOf(const Ruler& ruler) {
    using PCBUnitHelper::getFormattedValue;
    const MetricCoord end = ruler.endCross.centerCoord;
    // Signed, from start to end: from (1, 2) to (4, -2) the rows show 3, -4 and the distance 5.
    const MetricCoord way = end.minus(ruler.startCross.centerCoord);
    return {{{uiText("ruler_x"), getFormattedValue(end.x)},
             {uiText("ruler_y"), getFormattedValue(end.y)},
             {uiText("ruler_dx"), getFormattedValue(way.x)},
             {uiText("ruler_dy"), getFormattedValue(way.y)},
             {uiText("ruler_distance"), getFormattedValue(way.asVectorLength())}}};
}

} // namespace lumetra
