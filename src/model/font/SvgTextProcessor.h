#pragma once

#include "model/font/TextLayout.h"

namespace lumetra::SvgTextProcessor {

/// One SVG path for each character, each on a line of its own and filled with `color`. The letters follow
/// `TextLayout::SVG_METRICS`, so they are a quarter larger than on the board.
QString processText(TextLayout text, MetricCoord offset, const QString& color);

} // namespace lumetra::SvgTextProcessor
