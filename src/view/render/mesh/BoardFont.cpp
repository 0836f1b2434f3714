#include "view/render/mesh/BoardFont.h"

#include "model/font/GerberLetter.h"

namespace lumetra {
namespace {

bool isCounterClockwise(const CoordList& contour) {
    double area = 0;
    for (size_t index = 0; index < contour.size(); ++index) {
        const MetricCoord from = contour[index];
        const MetricCoord to = contour[(index + 1) % contour.size()];
        area += double(from.x) * to.y - double(to.x) * from.y;
    }
    return area > 0;
}

/// Regions wind one way and holes the other, so that regions which overlap add up as they do in a Gerber file.
std::vector<CoordList> woundContours(const GerberLetter& glyph) {
    std::vector<CoordList> contours;
    for (const RegionBlock& region : glyph.regions) {
        for (CoordList contour : region.contours) {
            if (isCounterClockwise(contour) != region.isMainRegion)
                std::ranges::reverse(contour);
            contours.push_back(std::move(contour));
        }
    }
    return contours;
}

} // namespace

const FilledOutline& BoardFont::outlineOf(const GerberLetter& glyph) {
    const auto [entry, isNew] = m_outlines.try_emplace(&glyph);
    if (isNew)
        entry->second = FilledOutline(triangulate(woundContours(glyph), Triangulation::FillRule::NonZero));
    return entry->second;
}

} // namespace lumetra
