#include "model/font/TextLayout.h"

#include "model/font/LetterDatabase.h"
#include "model/geometry/CoordListHelper.h"

#include <QList>

namespace lumetra {
namespace {

QList<uint> withoutDiacritics(const QString& text) {
    std::u32string bare = text.normalized(QString::NormalizationForm_D).toStdU32String();
    std::erase_if(bare, [](char32_t character) { return QChar::category(character) == QChar::Mark_NonSpacing; });
    return QString::fromStdU32String(bare).normalized(QString::NormalizationForm_C).toUcs4();
}

MetricCoord placeUpright(const TextLayout& layout, const TextLayout::Letter& letter, MetricCoord glyphPoint) {
    const MetricCoord scaled = glyphPoint.add({letter.cursor, 0}).multiply(layout.size * layout.metrics.scale);
    return scaled.add(layout.metrics.shift.multiply(layout.size)).add(layout.position);
}

MetricCoord mirrorAndTurn(const TextLayout& layout, MetricCoord upright) {
    const MetricCoord point = layout.mirrored ? upright.mirrorHorizontal(layout.position.x) : upright;
    return point.rotateAroundCenterPoint(layout.position, layout.rotation);
}

} // namespace

std::vector<TextLayout::Letter> TextLayout::letters() const {
    std::vector<Letter> letters;
    float cursor = 0;
    for (const uint code : withoutDiacritics(text)) {
        if (const GerberLetter* glyph = LetterDatabase::Instance().getLetterByAscii(code < 128 ? int(code) : '?')) {
            letters.push_back({glyph, cursor});
            cursor += float(glyph->width);
        }
    }
    return letters;
}

MetricCoord TextLayout::place(const Letter& letter, MetricCoord glyphPoint) const {
    return mirrorAndTurn(*this, placeUpright(*this, letter, glyphPoint));
}

std::vector<RegionBlock> TextLayout::outlinesOf(const Letter& letter) const {
    std::vector<RegionBlock> regions = letter.glyph->regions;
    for (RegionBlock& block : regions) {
        for (auto& contour : block.contours) {
            for (MetricCoord& point : contour)
                point = place(letter, point);
        }
    }
    return regions;
}

std::vector<RegionBlock> TextLayout::outlines() const {
    std::vector<RegionBlock> regions;
    for (const Letter& letter : letters())
        std::ranges::move(outlinesOf(letter), std::back_inserter(regions));
    return regions;
}

std::optional<ContainerRectangle> TextLayout::extent() const {
    CoordList corners;
    for (const Letter& letter : letters()) {
        if (const auto& box = letter.glyph->bounds) {
            corners.push_back(placeUpright(*this, letter, box->Topleft()));
            corners.push_back(placeUpright(*this, letter, box->BottomRight()));
        }
    }
    return ContainerRectangle::createContainerRectangleFromVertexArray(corners);
}

std::optional<ContainerRectangle> TextLayout::bounds() const {
    const auto box = extent();
    if (!box)
        return std::nullopt;
    CoordList corners{box->Topleft(), {box->left(), box->bottom()}, box->BottomRight(), {box->right(), box->top()}};
    for (MetricCoord& corner : corners)
        corner = mirrorAndTurn(*this, corner);
    return CoordListHelper::ContainerRectangle(0, corners);
}

bool TextLayout::contains(MetricCoord coord) const {
    const auto box = extent();
    const MetricCoord unturned = coord.rotateAroundCenterPoint(position, -rotation);
    return box && box->Contains(mirrored ? unturned.mirrorHorizontal(position.x) : unturned);
}

} // namespace lumetra
