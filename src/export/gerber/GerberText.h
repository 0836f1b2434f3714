#pragma once

#include "model/font/TextLayout.h"

namespace lumetra {

class GerberCode;

namespace GerberText {

/// Adds the letters as regions, each after its polarity. A hole that is a region of its own is clear, and erases
/// whatever was drawn there before.
void getGerberCode(GerberCode& code, const TextLayout& text);

} // namespace GerberText

} // namespace lumetra
