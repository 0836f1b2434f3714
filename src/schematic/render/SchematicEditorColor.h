#pragma once

#include "model/layers/Color.h"

/// The sheet is dark ink on paper, as a printed diagram is.
namespace lumetra::SchematicEditorColor {

inline constexpr Color PAPER = Color::fromRgb(0xf3f4f1);
inline constexpr Color GRID = Color::fromRgb(0xe4e7e6);
inline constexpr Color TEXT = Color::fromRgb(0x000000);
inline constexpr Color SELECTED_WIRE = Color::fromRgb(0xff0000);

} // namespace lumetra::SchematicEditorColor
