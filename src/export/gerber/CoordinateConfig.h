#pragma once

#include "base/PcbEnumParser.h"

namespace lumetra {

namespace CoordinateConfig {

/// The integer digits and the decimals that a file declares.
BOOST_DEFINE_ENUM_CLASS(Format, FORMAT_2_4, FORMAT_2_5, FORMAT_2_6, FORMAT_3_4, FORMAT_3_5, FORMAT_3_6, FORMAT_4_4,
                        FORMAT_4_5, FORMAT_4_6, FORMAT_5_4, FORMAT_5_5, FORMAT_5_6, FORMAT_6_4, FORMAT_6_5, FORMAT_6_6,
                        FORMAT_3_3)

/// The digits that coordinate words have, whatever a file declares, and the largest number that they hold.
inline constexpr Format WRITTEN_FORMAT = Format::FORMAT_3_4;
inline constexpr float LARGEST_NUMBER = 999.9f;

} // namespace CoordinateConfig

namespace CoordinateFormatter {

/// As in "34".
inline QString getFormatAsStiring(CoordinateConfig::Format format) {
    return QString(PcbEnumParser::nameOf(format)).section('_', 1).remove('_');
}

} // namespace CoordinateFormatter

} // namespace lumetra
