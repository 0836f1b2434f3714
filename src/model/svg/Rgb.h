#pragma once

#include "model/layers/Color.h"

#include <QString>

namespace lumetra::Rgb {

inline constexpr float COLOR_CORRECTION_RATIO = 255;

/// As in "#FF8000": each channel is rounded up, and alpha is ignored. `PCBColorPalette::fromHexColor` reads it back.
QString toHex(Color color);

} // namespace lumetra::Rgb
