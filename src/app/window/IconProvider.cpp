/*
 * Turns an icon id into a square image: the name picks an SVG file or a font glyph, and the drawn
 * shape then serves as a mask for the colour in the id. If neither gives an image, the null image
 * is returned as it is.
 */
#include "app/window/IconProvider.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

namespace lumetra {

namespace {

constexpr int DEFAULT_SIDE = 24;

QImage drawFile(const QString& path, int side) {
    QImageReader reader(path);
    // Scaling inside the reader lets an SVG be drawn at its final size instead of being resampled.
    reader.setScaledSize({side, side});
    return reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage drawGlyph(const QString& name, int side) {
    QFont font("Material Icons");
    font.setPixelSize(side);
    font.setHintingPreference(QFont::PreferNoHinting);
    // The font joins the letters of a name that it knows into one square glyph.
    if (QFontMetricsF(font).horizontalAdvance(name) > 1.5 * side)
        return {};

    QPainterPath outline;
    // The y coordinate is that of the baseline, so the glyph stands on the bottom edge.
    outline.addText(0, side, font, name);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(outline, Qt::black);
    return image;
}

} // namespace

QImage IconProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    const QString name = id.section('/', 0, 0);
    const QString path = ":/icons/" + name + ".svg";
    const int side = requestedSize.width() > 0 ? requestedSize.width() : DEFAULT_SIDE;

    QImage image = QFile::exists(path) ? drawFile(path, side) : drawGlyph(name, side);
    if (!image.isNull()) {
        QPainter painter(&image);
        // Keeps the alpha of what was drawn and replaces its colour, so the glyph's black does not
        // show. For "home/ff2196f3" the fill is #ff2196f3.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), QColor('#' + id.section('/', 1)));
    }
    *size = image.size();
    return image;
}

} // namespace lumetra
