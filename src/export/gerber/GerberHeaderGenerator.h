#pragma once

#include "export/gerber/GerberSettings.h"
#include "model/elements/ElementFwd.h"

#include <string>

namespace lumetra::GerberHeaderGenerator {

/// The comments, the format and the unit, a line each.
std::string generateHead(const GerberSettings& settings, const Board& board);

} // namespace lumetra::GerberHeaderGenerator
