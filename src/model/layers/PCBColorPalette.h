/*
 * Gathers fixed colours as compile-time constants and declares functions that parse or derive
 * others at run time. The constants take a 0xRRGGBB value and, as a separate second argument, an
 * alpha that defaults to opaque. The derived highlights shift the saturation and value of a given
 * colour and keep its hue.
 */
#pragma once

#include "model/layers/Color.h"

#include <QString>

#include <optional>

/// The named colours of layers, editor overlays and exports.
namespace lumetra::PCBColorPalette {

inline constexpr Color PcbGreen = Color::fromRgb(0x66bb6a);
inline constexpr Color PcbGreen1 = Color::fromRgb(0x98bb66);
inline constexpr Color PcbGreen2 = Color::fromRgb(0xe49d4b);
inline constexpr Color PcbGreen3 = Color::fromRgb(0xa04728);
inline constexpr Color PcbGreen4 = Color::fromRgb(0xbba066);
inline constexpr Color PcbBlue = Color::fromRgb(0x25a4dd);
inline constexpr Color PcbBlue1 = Color::fromRgb(0x4969b9);
inline constexpr Color PcbBlue2 = Color::fromRgb(0x001964);
inline constexpr Color PcbBlue3 = Color::fromRgb(0x844fd0);
inline constexpr Color PcbBlue4 = Color::fromRgb(0xd04fb0);
inline constexpr Color PcbRed = Color::fromRgb(0xef5350);
inline constexpr Color PcbRedSelected = Color::fromRgb(0xef9a9a);
inline constexpr Color PcbYellow = Color::fromRgb(0xffee58);
inline constexpr Color PcbYellowSelected = Color::fromRgb(0xfff59d);
inline constexpr Color PcbGray = Color::fromRgb(0x616161);
inline constexpr Color PcbGraySelected = Color::fromRgb(0xbdbdbd);

// Alpha is the second argument, not part of the first: 0xdf is 223 of 255, about 0.87.
inline constexpr Color NavDrawerInactiveSelection = Color::fromRgb(0xffffff, 0xdf);
inline constexpr Color NavDrawerSelection = Color::fromRgb(0xf9aa33);
inline constexpr Color EditorBackGround = Color::fromRgb(0xd2dbe0);
inline constexpr Color EditorRasterColor = Color::fromRgb(0xb4c1cc);
// Each channel is the inverse of EditorRasterColor's, as in 0xff - 0xb4 = 0x4b, so changing one
// alone breaks the pair.
inline constexpr Color EditorRasterInverseColor = Color::fromRgb(0x4b3e33);
inline constexpr Color EditorOrigoSignColor = Color::fromRgb(0xf9aa33);
inline constexpr Color EditorMenuBackGroundColor = Color::fromRgb(0x344955);

inline constexpr Color PcbPink = Color::fromRgb(0xff82ae);
inline constexpr Color PcbOrange = Color::fromRgb(0xffa500);
inline constexpr Color PcbCrossHairDeepOrange = Color::fromRgb(0xff6633);
inline constexpr Color PcbCrossHairYellowLight = Color::fromRgb(0xffff99);
inline constexpr Color PcbRasterYellow = Color::fromRgb(0xffff99);
inline constexpr Color PcbRasterWhite = Color::fromRgb(0xffffff, 0x50);
inline constexpr Color PcbCyan = Color::fromRgb(0x00a0a0);
inline constexpr Color PcbTransparentWhiteSelector = Color::fromRgb(0xffffff, 0x64);
inline constexpr Color MiddleBreakpointColor = Color::fromRgb(0xf8bbd0);
inline constexpr Color TrackTemporaryBodyColor = Color::fromRgb(0x000000, 0x66);
inline constexpr Color PcbTrackInvalid = Color::fromRgb(0xe53935, 0x64);
// The red of PcbTrackInvalid, but denser: alpha is about 0.71 against 0.39.
inline constexpr Color PcbTrackInvalidBreakPoint = Color::fromRgb(0xe53935, 0xb4);
inline constexpr Color ReplyBluePrimary = Color::fromRgb(0x344955);

inline constexpr Color PcbBlack = Color::fromRgb(0x000000);
inline constexpr Color ExportBlack = Color::fromRgb(0x000000);
// Dimmer than ExportWhite: 0xd2 gives 210 / 255, about 0.82, in each channel.
inline constexpr Color PcbWhite = Color::fromRgb(0xd2d2d2);
inline constexpr Color ExportWhite = Color::fromRgb(0xffffff);

/// Channels from 0 to 255, fractions allowed.
constexpr Color fromRGBA256(float r, float g, float b, float a) {
    // Alpha is on the same scale, so 255 is opaque and 1 is almost invisible. Nothing is clamped.
    return {r / 255, g / 255, b / 255, a / 255};
}

/// Six hexadecimal digits, or eight with alpha, with or without "#" or "0x"; nothing for any other text.
std::optional<Color> fromHexColor(QString hex);

// Red and blue are fixed, and green falls evenly as the number rises: 187 of 255 at 400, 20 at
// 405, and below 0 from 406 on.
Color getColorForMiddleTopLayers(int layerNumber);
// Saturation drops by 0.2 and value rises by 0.2; the result is opaque whatever alpha came in.
// Grey has no saturation to lose, so a grey of 0.5 becomes (0.7, 0.84, 0.84).
Color getColorOfSelection(Color color);
// The same with 0.3: pure red becomes (1.3, 0.39, 0.39).
Color getColorOfBreakpoint(Color color);
// Lowers value by 0.33, keeps saturation and sets alpha to 0.4. A colour whose highest channel is
// below 0.33 gets a negative one.
Color getColorOfTemporaryBody(Color color);

} // namespace lumetra::PCBColorPalette
