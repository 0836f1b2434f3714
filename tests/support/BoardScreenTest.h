#pragma once

#include "model/layers/Color.h"
#include "support/ApplicationTest.h"
#include "support/Coords.h"

namespace lumetra {
class EditorCanvas;
}

namespace lumetra::test {

/// The application with a board on the screen, addressed in millimetres.
class BoardScreenTest : public ApplicationTest {
protected:
    /// The item named "boardView" or "sheetView" of the scene that is showing.
    EditorCanvas& boardView() const;
    /// Where a point of the board is in the window.
    QPointF at(MetricCoord coord) const;
    /// The colour that the window shows there now.
    QColor colorAt(MetricCoord coord) const;
    /// The same in a picture of the window that was taken with the camera as it is now.
    QColor colorAt(const QImage& picture, MetricCoord coord) const;
};

bool looksLike(const QColor& pixel, Color color);

/// For a pixel, allowing for rounding.
MATCHER_P(Shows, color, "") {
    *result_listener << arg.name().toStdString();
    return looksLike(arg, color);
}

} // namespace lumetra::test
