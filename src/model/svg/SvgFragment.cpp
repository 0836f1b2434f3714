#include "model/svg/SvgFragment.h"

#include "base/NumberText.h"
#include "model/svg/Rgb.h"

namespace lumetra::SvgFragment {
namespace {

QString pointsText(const CoordList& points, MetricCoord offset) {
    QString text;
    for (const MetricCoord point : points)
        text += ' ' + pointText(point.add(offset)) + ' ';
    return text;
}

} // namespace

bool isExported(PCBLayer layer, const ExporterConfig& config) {
    return std::ranges::count(config.activeLayers, layer) > 0;
}

std::optional<QString> colorOf(PCBLayer layer, const ExporterConfig& config) {
    if (!isExported(layer, config))
        return std::nullopt;
    const Color color = config.colored ? layer.color() : PCBColorPalette::ExportBlack;
    return Rgb::toHex(config.inverted ? color.inverted() : color);
}

QString strokedPolyline(const CoordList& points, MetricCoord offset, const QString& color, float width) {
    return strokedPolyline(pointsText(points, offset), color, width);
}

QString filledPolyline(const CoordList& points, MetricCoord offset, const QString& color) {
    return QString(R"(<polyline points="%1" style="fill:%2"/>)").arg(pointsText(points, offset), color);
}

QString strokedPolyline(const QString& points, const QString& color, float width) {
    return QString(R"(<polyline points="%1" style="fill:none; stroke:%2; stroke-width:%3")"
                   R"( stroke-linecap="round" stroke-linejoin="round"/>)")
        .arg(points, color, NumberText::general(width));
}

QString pointText(MetricCoord point, QChar separator) {
    return NumberText::general(point.x) + separator + NumberText::general(point.y);
}

} // namespace lumetra::SvgFragment
