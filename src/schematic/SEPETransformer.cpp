/*
 * Lays elements out row by row, using each one's rectangle after its move to place the next
 * element and the next row.
 */
#include "schematic/SEPETransformer.h"

#include "model/elements/PCBElement.h"

#include <cmath>

namespace lumetra::SEPETransformer {

void autoPlaceObjects(const ElementList& elements) {
    // Five elements give ceil(2.24) = 3 columns, so rows of three and two. An empty list gives 0,
    // but the loop with the modulo never runs then.
    const auto columns = size_t(std::ceil(std::sqrt(elements.size())));
    MetricCoord offset;
    float reach = 0;
    for (size_t i = 0; i < elements.size(); ++i) {
        if (i % columns == 0)
            offset = {0, reach};
        elements[i]->moveWithOffset(offset);
        if (const auto frame = elements[i]->containerRectangle()) {
            offset.x += frame->getWidth() + PADDING_BETWEEN_ELEMENTS_IN_MM;
            reach = std::max(reach, frame->top() + frame->getHeight() / 2 + PADDING_BETWEEN_ELEMENTS_IN_MM);
        }
    }
}

} // namespace lumetra::SEPETransformer
