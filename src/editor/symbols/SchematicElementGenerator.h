#pragma once

#include "model/elements/ElementFwd.h"

/// Gives a pad that was drawn on the board a symbol for the sheet: one pin that hangs down to a short bar.
namespace lumetra::SchematicElementGenerator {

/// Only pads and junctions get one. Unless `overwriteEvenIfExists`, those that have a name or stand for a pin already
/// are left alone. A pin is never replaced, since wires hang on it.
void generate(const ElementList& elements, bool overwriteEvenIfExists);

} // namespace lumetra::SchematicElementGenerator
