/*
 * Turns board coordinates into window positions and pixels, so that a test can check what is drawn
 * at a place. Each lookup uses the view and camera of that moment, not those of the time a picture
 * was taken.
 */
#include "support/BoardScreenTest.h"

#include "view/render/BoardColors.h"
#include "view/render/EditorCanvas.h"

namespace lumetra::test {

EditorCanvas& BoardScreenTest::boardView() const {
    return *ui().item<EditorCanvas>(ui().isShown("sheetView") ? "sheetView" : "boardView");
}

QPointF BoardScreenTest::at(MetricCoord coord) const {
    const EditorCanvas& view = boardView();
    return view.mapToScene(view.mapFromBoard(coord));
}

QColor BoardScreenTest::colorAt(MetricCoord coord) const {
    return colorAt(ui().grab(), coord);
}

QColor BoardScreenTest::colorAt(const QImage& picture, MetricCoord coord) const {
    // At a pixel ratio of 2, window point (100, 50) is pixel (200, 100) of the picture.
    const QPointF point = at(coord) * picture.devicePixelRatio();
    return picture.pixelColor(int(point.x()), int(point.y()));
}

bool looksLike(const QColor& pixel, Color color) {
    constexpr int tolerance = 3;
    const QColor wanted = toQColor(color);
    // A pixel outside the picture is an invalid colour, which must not pass for black.
    return pixel.isValid() && std::max({std::abs(pixel.red() - wanted.red()), std::abs(pixel.green() - wanted.green()),
                                        std::abs(pixel.blue() - wanted.blue())}) <= tolerance;
}

} // namespace lumetra::test
