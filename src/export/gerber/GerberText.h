#pragma once

#include "model/font/TextLayout.h"

namespace lumetra::GerberText {

/// The letters as regions, each after its polarity. A hole that is a region of its own is clear, and erases whatever
/// was drawn there before.
QString getGerberCode(const TextLayout& text);

} // namespace lumetra::GerberText
