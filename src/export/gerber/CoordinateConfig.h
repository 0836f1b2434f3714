#pragma once

#include "base/PcbEnumParser.h"

#include <atomic>
#include <cmath>
#include <stdexcept>

namespace lumetra {

namespace CoordinateConfig {

/// The integer digits and the decimals that a file declares.
BOOST_DEFINE_ENUM_CLASS(Format, FORMAT_2_4, FORMAT_2_5, FORMAT_2_6, FORMAT_3_4, FORMAT_3_5, FORMAT_3_6, FORMAT_4_4,
                        FORMAT_4_5, FORMAT_4_6, FORMAT_5_4, FORMAT_5_5, FORMAT_5_6, FORMAT_6_4, FORMAT_6_5, FORMAT_6_6,
                        FORMAT_3_3)

/// The digits that coordinate words have, whatever a file declares, and the largest number that they hold.
inline constexpr Format WRITTEN_FORMAT = Format::FORMAT_3_4;
inline constexpr float LARGEST_NUMBER = 999.9f;

/// A coordinate that the integer digits of its file cannot hold: the export is refused rather than written with a
/// word that a reader takes for another point.
struct OutOfFormat : std::range_error {
    using std::range_error::range_error;
};

constexpr double powerOfTen(int exponent) {
    double power = 1;
    for (int step = 0; step < (exponent < 0 ? -exponent : exponent); ++step)
        power *= 10;
    return exponent < 0 ? 1 / power : power;
}

/// Throws `OutOfFormat` when `value`, rounded to `Decimals`, needs more than `IntegerDigits`. Values that are not
/// finite are left to the writer. It runs for every coordinate of a file.
template <int IntegerDigits, int Decimals>
void checkFits(float value) {
    constexpr double LIMIT = powerOfTen(IntegerDigits) - 0.5 * powerOfTen(-Decimals);
    if (std::abs(double(value)) >= LIMIT && std::isfinite(value)) [[unlikely]]
        throw OutOfFormat("A coordinate of " + std::to_string(value) + " mm does not fit the files' format");
}

} // namespace CoordinateConfig

namespace CoordinateFormatter {

/// As in "34".
inline QString getFormatAsStiring(CoordinateConfig::Format format) {
    return QString(PcbEnumParser::nameOf(format)).section('_', 1).remove('_');
}

/// The format of the file written last: the mask writers declare their settings' one, drill points have
/// `FORMAT_3_3`. It is only a note of what was declared; the words are written in `WRITTEN_FORMAT` whatever it holds.
inline std::atomic<CoordinateConfig::Format> mFormat = CoordinateConfig::Format::FORMAT_3_4;

inline void setActualFormat(CoordinateConfig::Format format) {
    mFormat.store(format, std::memory_order_relaxed);
}
inline CoordinateConfig::Format getActualFormat() {
    return mFormat.load(std::memory_order_relaxed);
}
/// As in "3.4".
inline QString getActualFormatAsStiring() {
    return QString(PcbEnumParser::nameOf(getActualFormat())).section('_', 1).replace('_', '.');
}

} // namespace CoordinateFormatter

} // namespace lumetra
