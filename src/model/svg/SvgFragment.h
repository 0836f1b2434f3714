#pragma once

#include "model/svg/ExporterConfig.h"

/// What the SVG fragments of all element kinds share.
namespace lumetra::SvgFragment {

bool isExported(PCBLayer layer, const ExporterConfig& config);

/// The colour in which the export draws the layer, as "#RRGGBB"; nothing when the layer is not exported.
std::optional<QString> colorOf(PCBLayer layer, const ExporterConfig& config);

/// An open line through the points, with round ends and joins.
QString strokedPolyline(const CoordList& points, MetricCoord offset, const QString& color, float width);
/// The area within the points, without a line.
QString filledPolyline(const CoordList& points, MetricCoord offset, const QString& color);
/// As `strokedPolyline`, for points that are text already.
QString strokedPolyline(const QString& points, const QString& color, float width);

/// As in "1.5,2".
QString pointText(MetricCoord point, QChar separator = ',');

} // namespace lumetra::SvgFragment
