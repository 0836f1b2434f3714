#include "model/svg/Rgb.h"

#include <cmath>

namespace lumetra::Rgb {

QString toHex(Color color) {
    // Single precision matters: in double, a byte divided by 255 and multiplied again can round up to the next one.
    const auto byte = [](float channel) {
        return unsigned(std::ceil(std::clamp(channel, 0.0f, 1.0f) * COLOR_CORRECTION_RATIO));
    };
    return QString::asprintf("#%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b));
}

} // namespace lumetra::Rgb
