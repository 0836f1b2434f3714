#pragma once

#include "model/elements/Arc.h"
#include "model/elements/Circle.h"
#include "model/elements/MeasurementObject.h"
#include "model/elements/Polygon.h"
#include "model/elements/Rectangle.h"

namespace lumetra::test {

/// One of each drawn shape on `layer`, with a bow and corners whose numbers do not round evenly, so that a writer or a
/// reader that loses digits shows it.
inline ElementList plainShapes(PCBLayer layer) {
    const Wire bow{MetricCoord{1, 2}, MetricCoord{3.25f, 4}, -120};
    const CoordList corners{{0, 0}, {0, 2}, {3.1f, 2}, {3.1f, 0}};
    return {std::make_shared<Arc>(bow, 0.3f, layer),
            std::make_shared<FilledArc>(bow, 0.3f, layer),
            std::make_shared<Circle>(MetricCoord{1, 2}, 3, 0.3f, layer),
            std::make_shared<FilledCircle>(MetricCoord{1, 2}, 3, 0.3f, layer),
            std::make_shared<MeasurementObject>(corners[0], corners[3], corners[1], corners[2], 1, 0.1f, layer),
            std::make_shared<Rectangle>(corners, 0.3f, layer),
            std::make_shared<FilledRectangle>(corners, 0.3f, layer),
            std::make_shared<Polygon>(corners, 0.3f, layer)};
}

} // namespace lumetra::test
