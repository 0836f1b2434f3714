#pragma once

#include <QString>

/// Lengths are kept in millimetres; these convert to and from the unit system of the editor settings.
namespace lumetra::PCBUnitHelper {

inline constexpr auto UNIT_MM_STRING = "mm";
inline constexpr auto UNIT_MIL_STRING = "mil";
inline constexpr float MIL_TO_MM_RATIO = 0.0254f;

inline constexpr auto PATTERN_MM_1_DECIMAL = u"####0.0";
inline constexpr auto PATTERN_MM_2_DECIMAL = u"####0.00";
inline constexpr auto PATTERN_MM_3_DECIMAL = u"####0.000";
inline constexpr auto PATTERN_MIL_0_DECIMAL = u"#####0.";
inline constexpr auto PATTERN_MIL_1_DECIMAL = u"#####0.0";

constexpr float mmToMil(float mm) {
    return mm / MIL_TO_MM_RATIO;
}

constexpr float milToMm(float mil) {
    return mil * MIL_TO_MM_RATIO;
}

QString getActualUnitString();
QString getActualAngleUnitString();

QString getFormattedValue(float valueInMM, bool withSpaceBetweenValueAndUnit = true, bool withUnit = true);
QString getFormattedValueForInputFields(float valueInMM);
QString getFormattedValueForInputFieldsHighPrecision(float valueInMM);
QString getFormattedValueForInputFieldsAngle(float angle);

/// A length that the user typed, in millimetres.
float getInputAsMetricValue(float rawValue);

} // namespace lumetra::PCBUnitHelper
