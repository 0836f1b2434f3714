#include "model/font/SvgTextProcessor.h"

#include "model/svg/SvgFragment.h"

namespace lumetra::SvgTextProcessor {
namespace {

void appendContour(QString& data, const CoordList& contour, MetricCoord offset) {
    for (const MetricCoord& point : contour)
        data += (&point == &contour.front() ? " M" : " L") + SvgFragment::pointText(point.add(offset), ' ');
}

} // namespace

QString processText(TextLayout text, MetricCoord offset, const QString& color) {
    text.metrics = TextLayout::SVG_METRICS;
    QString paths;
    for (const TextLayout::Letter& letter : text.letters()) {
        paths += R"(<path d=")";
        for (const RegionBlock& block : text.outlinesOf(letter)) {
            for (const CoordList& contour : block.contours)
                appendContour(paths, contour, offset);
        }
        paths += R"( Z " style="fill-rule: evenodd; fill:)" + color + "\"/>\n";
    }
    return paths;
}

} // namespace lumetra::SvgTextProcessor
