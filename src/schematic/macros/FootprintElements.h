#pragma once

#include "model/elements/ElementFwd.h"

namespace lumetra {

class LibraryXml;

namespace FootprintElements {

/// The board element for one child of a library's package. Null for a kind or a layer that is not imported, and for a
/// line that would be invisible. Throws `LibraryError`.
ElementPtr generate(const LibraryXml& source, bool isLayerSwitched);

} // namespace FootprintElements
} // namespace lumetra
