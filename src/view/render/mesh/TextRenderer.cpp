/*
 * Places glyph outlines, which the fonts supply, by giving `addOutline` one transform per letter.
 * Board texts take the transform from their `TextLayout`, label texts build it from position,
 * rotation, size and alignment. Labels are laid out in em and scaled so that a capital gets the
 * requested height.
 */
#include "view/render/mesh/TextRenderer.h"

#include "model/font/TextLayout.h"
#include "model/geometry/MathLogic.h"
#include "view/render/mesh/BoardFont.h"
#include "view/render/mesh/LabelFont.h"

#include <QTransform>

namespace lumetra {
namespace {

QTransform placementOf(const TextLayout& layout, const TextLayout::Letter& letter) {
    // The axes are measured over a long way, to keep the rounding of floats out of them.
    constexpr float reach = 4096;
    // Probes the layout at three points and reads the affine transform off the results: the image
    // of the origin is the translation, and the differences per unit are the two axes.
    const MetricCoord origin = layout.place(letter, {});
    const MetricCoord x = layout.place(letter, {reach, 0}).minus(origin).multiply(1 / reach);
    const MetricCoord y = layout.place(letter, {0, reach}).minus(origin).multiply(1 / reach);
    return {x.x, x.y, y.x, y.y, origin.x, origin.y};
}

/// In em, from the start of the baseline.
MetricCoord anchorOf(const LabelFont::Line& line, Qt::Alignment alignment) {
    MetricCoord anchor;
    if (alignment & Qt::AlignRight)
        anchor.x = line.width;
    else if (alignment & Qt::AlignHCenter)
        anchor.x = line.width / 2;

    if (alignment & Qt::AlignTop)
        anchor.y = line.capHeight;
    else if (alignment & Qt::AlignVCenter)
        anchor.y = line.capHeight / 2;
    else if (alignment & Qt::AlignBottom)
        anchor.y = -line.descent;
    return anchor;
}

} // namespace

float Label::width() const {
    const LabelFont::Line line = LabelFont::Instance().layOut(text);
    // `size` / `capHeight` is the length of one em: capitals of 0.7 em at size 1.4 make an em of
    // 2, and a line of 3 em is 6 wide.
    return line.width * size / line.capHeight;
}

void TextRenderer::renderText(const TextLayout& layout, float depth, Color color) {
    for (const TextLayout::Letter& letter : layout.letters())
        addOutline(BoardFont::Instance().outlineOf(*letter.glyph), placementOf(layout, letter), depth, color);
}

void TextRenderer::renderLabel(const Label& label) {
    // The sum is NaN as soon as one coordinate is, so one test covers both.
    if (MathLogic::isNaN(label.position.x + label.position.y))
        return;

    const LabelFont::Line line = LabelFont::Instance().layOut(label.text);
    const MetricCoord anchor = anchorOf(line, label.alignment);
    const float em = label.size / line.capHeight;
    QTransform placement;
    // `QTransform` applies the last call first: points are scaled, then rotated, then moved to the
    // position. The letter's offset below stands left of the product and thus acts before all
    // three, still in em.
    placement.translate(label.position.x, label.position.y).rotate(label.rotation).scale(em, em);
    for (const auto& [outline, x] : line.letters)
        addOutline(*outline, QTransform::fromTranslate(x - anchor.x, -anchor.y) * placement, label.depth, label.color);
}

} // namespace lumetra
