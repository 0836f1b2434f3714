#pragma once

#include "model/geometry/ContainerRectangle.h"

#include <QMarginsF>
#include <QPointF>
#include <QSizeF>

namespace lumetra {

/// What a view shows of the board or the sheet. View points are logical pixels from its top-left corner.
struct Viewport {
    MetricCoord center;
    /// Half the visible height in millimetres, so a smaller size is a closer view.
    float size = 1;
    /// Never empty.
    QSizeF pixels{1, 1};

    bool operator==(const Viewport&) const = default;

    /// The closest view that shows all of `bounds`, in the middle of what `insets` leave free.
    static Viewport fitting(const ContainerRectangle& bounds, QSizeF pixels, QMarginsF insets = {});

    double millimetresPerPixel() const { return 2.0 * size / pixels.height(); }
    MetricCoord toWorld(QPointF point) const;
    QPointF toView(MetricCoord coord) const;
    ContainerRectangle visibleArea() const;
};

} // namespace lumetra
