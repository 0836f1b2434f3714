#pragma once

#include "export/gerber/GerberSettings.h"
#include "model/elements/ElementFwd.h"

/// What the comments of Gerber and drill files share.
namespace lumetra::HeaderComments {

/// The texts that open every file: who made it, and of which board.
QStringList describe(const GerberSettings& settings, const Board& board);

/// With "_" for each character that would end a comment or start a command, or is not printable ASCII.
QString harmless(QString text);

} // namespace lumetra::HeaderComments
