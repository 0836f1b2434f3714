#pragma once

#include "model/layers/PCBColorPalette.h"

#include <QColor>

namespace lumetra {

/// The ground of the layout view. It is dark, so that every layer colour, and the paler ones of a selection, stand out.
namespace BoardColors {

inline constexpr Color GROUND = Color::fromRgb(0x10161b);
inline constexpr Color SURFACE = Color::fromRgb(0x1e2a33);
inline constexpr Color RASTER = PCBColorPalette::EditorRasterColor.withAlpha(0.11f);
inline constexpr Color FRAME = PCBColorPalette::EditorRasterColor.withAlpha(0.55f);
/// The marks, arrows and labels that measure an arc or a circle.
inline constexpr Color ANNOTATION = PCBColorPalette::PcbGraySelected;
/// Behind labels that must stay readable over copper.
inline constexpr Color PLATE = GROUND.withAlpha(0.88f);
inline constexpr Color PLATE_TEXT = Color::fromRgb(0xffffff);
inline constexpr Color ERROR_TEXT = Color::fromRgb(0xff0000);

} // namespace BoardColors

inline QColor toQColor(Color color) {
    const auto channel = [](float value) { return std::clamp(value, 0.0f, 1.0f); };
    return QColor::fromRgbF(channel(color.r), channel(color.g), channel(color.b), channel(color.a));
}

inline Color toColor(const QColor& color) {
    return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

} // namespace lumetra
