/*
 * Lays out a line of label text as pointers to cached glyph outlines with their offsets. The font
 * is loaded on the first layout, and each glyph is flattened and triangulated when it is first
 * needed.
 */
#include "view/render/mesh/LabelFont.h"

#include <QPainterPath>

namespace lumetra {
namespace {

/// Curves are flattened to about a pixel of this size.
constexpr int EM_PIXELS = 256;

QRawFont loadFont() {
    QFont font("Roboto");
    font.setPixelSize(EM_PIXELS);
    font.setHintingPreference(QFont::PreferNoHinting);
    return QRawFont::fromFont(font);
}

float toEm(qreal pixels) {
    return float(pixels / EM_PIXELS);
}

} // namespace

LabelFont::Line LabelFont::layOut(const QString& text) {
    if (!m_font.isValid())
        m_font = loadFont();

    Line line{.capHeight = toEm(m_font.capHeight()), .descent = toEm(m_font.descent())};
    const QList<quint32> glyphs = m_font.glyphIndexesForString(text);
    const QList<QPointF> advances = m_font.advancesForGlyphIndexes(glyphs);
    for (qsizetype index = 0; index < advances.size(); ++index) {
        // A letter starts where the advances before it end: advances of 0.5 and 0.6 place letters
        // at 0 and 0.5 and give a width of 1.1.
        line.letters.push_back({&outlineOf(glyphs[index]), line.width});
        line.width += toEm(advances[index].x());
    }
    return line;
}

// The map never moves its values when it grows, so the pointers held by earlier lines stay valid.
const FilledOutline& LabelFont::outlineOf(quint32 glyph) {
    const auto [entry, isNew] = m_outlines.try_emplace(glyph);
    if (isNew) {
        std::vector<CoordList> contours;
        for (const QPolygonF& polygon : m_font.pathForGlyph(glyph).toSubpathPolygons()) {
            CoordList& contour = contours.emplace_back();
            // Font paths have y pointing down, whereas the drawing has it pointing up.
            for (const QPointF point : polygon)
                contour.push_back({toEm(point.x()), -toEm(point.y())});
        }
        entry->second = FilledOutline(triangulate(contours, Triangulation::FillRule::NonZero));
    }
    return entry->second;
}

} // namespace lumetra
