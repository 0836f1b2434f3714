#pragma once

#include "model/elements/ElementFwd.h"

namespace lumetra::SEPETransformer {

inline constexpr float PADDING_BETWEEN_ELEMENTS_IN_MM = 0.2f;

/// Spreads elements that lie about the board's origin over a square grid. The moves are relative, and are recorded
/// only inside a `Recording`.
void autoPlaceObjects(const ElementList& elements);

} // namespace lumetra::SEPETransformer
