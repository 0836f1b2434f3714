#pragma once

#include "model/geometry/MetricCoord.h"
#include "support/Printers.h"

#include <QImage>

#include <map>

namespace lumetra::test {

/// Where a board, or a sheet, has ink. Pictures from different programs can be compared as pixels.
class Picture {
public:
    static constexpr float PIXELS_PER_MM = 10;

    /// What gerbv makes of a Gerber or drill file, from the origin to `size`. Any complaint of gerbv fails the test.
    static Picture ofGerber(const QByteArray& file, MetricCoord size);
    /// What gerbv makes of each Gerber file in the export archive of `dataDir`, by the middle of its name ("top").
    static std::map<QString, Picture> ofExportedGerber(const QString& dataDir, MetricCoord size);
    /// What librsvg makes of a black-on-white document, at the size that the document states.
    static Picture ofSvg(const QString& document);
    /// An image, at any resolution, that shows exactly the area from the origin to `size`. Ink is whatever is nearer
    /// to the colour `ink` than to `ground`.
    static Picture ofImage(const QImage& image, MetricCoord size, QColor ink = Qt::black, QColor ground = Qt::white);

    /// In millimetres, with y upwards from the lower edge.
    MetricCoord size() const;
    bool hasInkAt(MetricCoord point) const;
    /// In square millimetres.
    float inkArea() const;

    /// Whether this has ink wherever `other` has, give or take `slack` pixels. A failure names the places.
    testing::AssertionResult covers(const Picture& other, int slack = 1) const;
    /// Whether each covers the other, and there is ink at all.
    testing::AssertionResult agreesWith(const Picture& other, int slack = 1) const;

    /// White for ink; save it to see what went wrong.
    const QImage& image() const { return m_ink; }

private:
    bool hasInkNear(int x, int y, int slack) const;

    QImage m_ink;
};

} // namespace lumetra::test
