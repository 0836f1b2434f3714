/*
 * Converts between view pixels, whose y grows downwards, and world millimetres, whose y grows
 * upwards, and finds the view that fits a rectangle.
 */
#include "editor/camera/Viewport.h"

#include <QRectF>

namespace lumetra {

Viewport Viewport::fitting(const ContainerRectangle& bounds, QSizeF pixels, QMarginsF insets) {
    const QRectF whole({}, pixels);
    // Insets that leave no room are dropped, as the free width and height are divisors below.
    const QRectF free = (whole - insets).isEmpty() ? whole : whole - insets;
    // The larger ratio lets both sides fit: 100 by 50 mm in 1000 by 250 pixels needs max(0.1, 0.2)
    // = 0.2 mm per pixel.
    const double perPixel = std::max(bounds.getWidth() / free.width(), bounds.getHeight() / free.height());

    Viewport viewport{bounds.CenterCoord(), float(perPixel * pixels.height() / 2), pixels};
    // The view centre moves the opposite way to the free area. With a width of 1000 and a left
    // inset of 100, the free centre is 550, so the view centres on what was at 450 and the bounds
    // appear at 550.
    viewport.center = viewport.toWorld(2 * whole.center() - free.center());
    return viewport;
}

MetricCoord Viewport::toWorld(QPointF point) const {
    const double perPixel = millimetresPerPixel();
    return {float(center.x + (point.x() - pixels.width() / 2) * perPixel),
            float(center.y - (point.y() - pixels.height() / 2) * perPixel)};
}

QPointF Viewport::toView(MetricCoord coord) const {
    const double perPixel = millimetresPerPixel();
    return {pixels.width() / 2 + (double(coord.x) - center.x) / perPixel,
            pixels.height() / 2 - (double(coord.y) - center.y) / perPixel};
}

ContainerRectangle Viewport::visibleArea() const {
    return {toWorld({0, 0}), toWorld({pixels.width(), pixels.height()})};
}

} // namespace lumetra
