#pragma once

#include "export/gerber/GerberSettings.h"
#include "model/elements/ElementFwd.h"

namespace lumetra::GerberHeaderGenerator {

/// The comments, the format and the unit, a line each.
QString generateHead(const GerberSettings& settings, const Board& board);

} // namespace lumetra::GerberHeaderGenerator
