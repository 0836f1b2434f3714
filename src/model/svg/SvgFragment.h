#pragma once

#include "model/svg/ExporterConfig.h"

/// What the SVG fragments of all element kinds share.
namespace lumetra::SvgFragment {

bool isExported(PCBLayer layer, const ExporterConfig& config);

/// The colour in which the export draws the layer, as "#RRGGBB"; nothing when the layer is not exported.
std::optional<QString> colorOf(PCBLayer layer, const ExporterConfig& config);

} // namespace lumetra::SvgFragment
