/*
 * Composes an SVG document as a list of text pieces: start tag, grid pattern, backgrounds and
 * elements. The document is either the board itself or, for a PDF with a paper, a sheet on which
 * the board is repeated at each mosaic offset. Two kinds of flip wrap the content, one to mirror
 * the whole document and one per board copy to turn the y axis. SVG paints in document order, so
 * the order of the pieces decides what covers what.
 */
#include "export/svg/SVGGenerator.h"

#include "base/TextFormat.h"
#include "model/elements/Board.h"
#include "model/elements/Pad.h"
#include "model/svg/Rgb.h"

namespace lumetra {
namespace {

constexpr float RASTER_LINE_WIDTH = 0.03f;
constexpr float FRAME_WIDTH = 0.05f;
// Closes the two groups that startOfFlip opens, so the two must be used in pairs.
constexpr auto END_OF_FLIP = "</g></g>";

// This guards every use of paperType below. A PDF without a paper is drawn as the board alone.
bool isOnPaper(const ExporterConfig& config) {
    return config.type == RequestedExportType::PDF && config.paperType;
}

const char* backgroundOf(const ExporterConfig& config) {
    return config.inverted ? "black" : "white";
}

// The viewBox repeats the size in millimetres, which makes one user unit one millimetre: a 100 by
// 80 board gets "0 0 100 80".
QString generateStartTag(MetricCoord size) {
    return formatText(R"(<svg width="{0}mm" height="{1}mm" viewBox="0 0 {0} {1}" xmlns="http://www.w3.org/2000/svg"> )",
                      size.x, size.y);
}

// The inner group scales first and the outer one then shifts, so x ends at shift + scale * x.
QString startOfFlip(MetricCoord shift, MetricCoord scale) {
    return formatText(R"svg(<g transform="translate({0},{1})"><g transform="scale({2},{3})">)svg", shift.x, shift.y,
                      scale.x, scale.y);
}

QString rectangle(MetricCoord corner, MetricCoord size, const QString& paint) {
    return formatText(R"(<rect x="{0}" y="{1}" width="{2}" height="{3}" {4}/>)", corner.x, corner.y, size.x, size.y,
                      paint);
}

QString generatePageBackground(MetricCoord size, const ExporterConfig& config) {
    return rectangle({}, size, formatText(R"(style="fill:{0}")", backgroundOf(config)));
}

void appendFragment(QString& block, const QString& fragment) {
    if (!fragment.isEmpty())
        block.append(fragment).append(u'\n');
}

} // namespace

SVGGenerator::SVGGenerator(ElementList elementList, const Board& board)
    : m_elementList(std::move(elementList)), m_boardSize{board.width, board.height}, m_rasterSize(board.RasterSize()) {}

MetricCoord SVGGenerator::documentSize(const ExporterConfig& config) const {
    return isOnPaper(config) ? MetricCoord{config.paperType->width, config.paperType->height} : m_boardSize;
}

QString SVGGenerator::generate(const ExporterConfig& config) const {
    const MetricCoord size = documentSize(config);
    QStringList pieces{generateStartTag(size), generateDefsTagForGrid(config)};
    // Mirroring runs about the width of the whole document, sheet included: at width 100, x = 10
    // moves to 90.
    if (config.mirrored)
        pieces << startOfFlip({size.x, 0}, {-1, 1});

    // Without a paper there is one copy, at the origin.
    CoordList offsets{MetricCoord()};
    if (isOnPaper(config)) {
        pieces << generatePageBackground(size, config);
        offsets = config.paperType->getCoordinatesForMosaic(m_boardSize, config.mosaicX, config.mosaicY,
                                                            config.mosaicDistance);
    }
    for (const MetricCoord offset : offsets)
        pieces << generateBoardBackground(offset, config) << generateBoardElements(offset, config);

    if (config.mirrored)
        pieces << END_OF_FLIP;
    pieces << "</svg>";
    return pieces.join('\n');
}

QString SVGGenerator::generateDefsTagForGrid(const ExporterConfig& config) const {
    const Color color =
        config.inverted ? PCBColorPalette::EditorRasterInverseColor : PCBColorPalette::EditorRasterColor;
    // The path draws only the top and left edges of a cell; the neighbouring cells supply the
    // other two.
    return formatText(R"(<defs><pattern id="grid" width="{0}" height="{0}" patternUnits="userSpaceOnUse">)"
                      R"(<path d="M {0} 0 L 0 0 0 {0}" fill="none" stroke="{1}" stroke-width="{2}"/></pattern></defs>)",
                      m_rasterSize, Rgb::toHex(color), RASTER_LINE_WIDTH);
}

QString SVGGenerator::generateBoardBackground(MetricCoord offset, const ExporterConfig& config) const {
    // A stroke width of 0 draws no frame, so a board alone never gets one.
    const float frame = config.outlined && isOnPaper(config) ? FRAME_WIDTH : 0;
    return rectangle(offset, m_boardSize,
                     formatText(R"(style="fill:{0}; stroke-width:{1}; stroke:black")", backgroundOf(config), frame));
}

QString SVGGenerator::generateBoardElements(MetricCoord offset, const ExporterConfig& config) const {
    // The elements' y runs upwards and includes the offset; this turns them over in place.
    QString block = startOfFlip({0, m_boardSize.y + 2 * offset.y}, {1, -1});
    if (config.colored)
        block += rectangle(offset, m_boardSize, R"svg(fill="url(#grid)")svg");

    // Holes are gathered apart and added last, or elements later in the list would paint over
    // them.
    QString holes;
    for (const ElementPtr& element : m_elementList) {
        appendFragment(block, element->toSvg(offset, config));
        for (const ElementPtr& member : element->getAllContaining()) {
            if (const auto* pad = member->as<Pad>())
                appendFragment(holes, pad->holeToSvg(offset, config));
        }
    }
    return block + holes + END_OF_FLIP;
}

} // namespace lumetra
