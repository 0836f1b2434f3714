/*
 * Pairs of limits that `entryOf` puts into the rows of each kind of element, from where the panel
 * hands them to its number fields. `scaleRaster` also checks the raster's pair itself.
 */
#pragma once

/// The bounds of every length that a panel edits, in millimetres whatever the unit system. Both are allowed values.
namespace lumetra::DefaultPropertiesValueLimits {

// Zero is allowed for the width of arcs, here and in the filled pair below; every other minimum is
// above zero.
inline constexpr float ArcWidthMin = 0, ArcWidthMax = 50;
inline constexpr float BoardWidthMin = 0.5f, BoardWidthMax = 500;
inline constexpr float BoardHeightMin = 0.5f, BoardHeightMax = 500;
inline constexpr float BoardRasterMin = 0.01f, BoardRasterMax = 5;
inline constexpr float CircleWidthMin = 0.01f, CircleWidthMax = 50;
inline constexpr float CircleRadiusMin = 0.01f, CircleRadiusMax = 500;
inline constexpr float FilledArcWidthMin = 0, FilledArcWidthMax = 50;
inline constexpr float FilledCircleWidthMin = 0.01f, FilledCircleWidthMax = 50;
inline constexpr float FilledCircleRadiusMin = 0.01f, FilledCircleRadiusMax = 500;
inline constexpr float PadWidthMin = 0.01f, PadWidthMax = 50;
// These limit the pad's copper only. The hole has its own pair below, and nothing here ties the
// one to the other.
inline constexpr float PadHeightMin = 0.01f, PadHeightMax = 50;
inline constexpr float DrillingDiameterMin = 0.01f, DrillingDiameterMax = 50;
inline constexpr float SmdPadHeightMin = 0.01f, SmdPadHeightMax = 50;
inline constexpr float SmdPadWidthMin = 0.01f, SmdPadWidthMax = 50;
inline constexpr float TextSizeMin = 0.01f, TextSizeMax = 20;
inline constexpr float TrackWidthMin = 0.01f, TrackWidthMax = 50;

} // namespace lumetra::DefaultPropertiesValueLimits
