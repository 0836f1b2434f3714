#pragma once

namespace lumetra {

/// Channels from 0 to 1. Derived highlight colours may leave that range, so clamp before drawing.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    bool operator==(const Color&) const = default;

    /// From 0xRRGGBB.
    static constexpr Color fromRgb(unsigned rgb, unsigned alpha = 0xff) {
        const auto channel = [](unsigned bits) { return float(bits & 0xff) / 255; };
        return {channel(rgb >> 16), channel(rgb >> 8), channel(rgb), channel(alpha)};
    }

    constexpr Color inverted() const { return {1 - r, 1 - g, 1 - b, a}; }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
};

} // namespace lumetra
