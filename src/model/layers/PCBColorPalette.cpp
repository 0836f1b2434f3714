#include "model/layers/PCBColorPalette.h"

#include <QByteArray>

#include <cctype>

namespace lumetra::PCBColorPalette {
namespace {

/// The opaque colour of the same hue with saturation and value shifted; nothing is clamped.
Color shifted(Color color, float saturationShift, float valueShift) {
    // Plain names rather than a structured binding, which some compilers do not let the lambda below capture.
    const auto [lowest, highest] = std::minmax({color.r, color.g, color.b});
    const float value = highest;
    const float chroma = value - lowest;
    const float saturation = value > 0 ? chroma / value : 0;
    // The hue fixes how far each channel lies between the highest and the lowest one. Grey counts as hue 0, red.
    const auto channel = [&](float old, float dropOfGrey) {
        const float drop = chroma > 0 ? (value - old) / chroma : dropOfGrey;
        return (value + valueShift) * (1 - (saturation + saturationShift) * drop);
    };
    return {channel(color.r, 0), channel(color.g, 1), channel(color.b, 1), 1};
}

} // namespace

std::optional<Color> fromHexColor(QString hex) {
    hex.remove("0x").remove('#');
    const QByteArray digits = hex.size() == 8 ? hex.toLatin1() : hex.left(6).toLatin1() + "ff";
    if (digits.size() != 8 || !std::ranges::all_of(digits, [](unsigned char digit) { return std::isxdigit(digit); }))
        return std::nullopt;
    const unsigned rgba = digits.toUInt(nullptr, 16);
    return Color::fromRgb(rgba >> 8, rgba);
}

Color getColorForMiddleTopLayers(int layerNumber) {
    const float green = 20 + (float(layerNumber - 400) / -5 + 1) * 167;
    return {108.0f / 255, green / 255, 106.0f / 255, 1};
}

Color getColorOfSelection(Color color) {
    return shifted(color, -0.2f, 0.2f);
}

Color getColorOfBreakpoint(Color color) {
    return shifted(color, -0.3f, 0.3f);
}

Color getColorOfTemporaryBody(Color color) {
    Color body = shifted(color, 0, -0.33f);
    body.a = 0.4f;
    return body;
}

} // namespace lumetra::PCBColorPalette
