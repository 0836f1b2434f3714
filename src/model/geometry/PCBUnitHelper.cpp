/*
 * Turns lengths held in millimetres into text for display and input fields, and typed numbers back
 * into millimetres. The active unit system is read from the editor settings on each call, so text
 * made before a switch of units keeps its old unit.
 */
#include "model/geometry/PCBUnitHelper.h"

#include "base/NumberText.h"
#include "model/store/PcbEditorSettings.h"

namespace lumetra::PCBUnitHelper {
namespace {

bool isMetric() {
    return PcbEditorSettings::Instance().ActiveUnitSystem() == UnitSystem::METRIC_MM;
}

// The caller's pattern counts only in millimetres; mil text has one decimal whichever precision
// was asked for, as 2.54 mm becomes 100 mil.
QString lengthText(float valueInMM, QStringView metricPattern) {
    return isMetric() ? NumberText::pattern(valueInMM, metricPattern)
                      : NumberText::pattern(mmToMil(valueInMM), PATTERN_MIL_1_DECIMAL);
}

} // namespace

QString getActualUnitString() {
    return isMetric() ? UNIT_MM_STRING : UNIT_MIL_STRING;
}

QString getActualAngleUnitString() {
    return "°";
}

QString getFormattedValue(float valueInMM, bool withSpaceBetweenValueAndUnit, bool withUnit) {
    QString text = lengthText(valueInMM, PATTERN_MM_3_DECIMAL);
    if (withSpaceBetweenValueAndUnit)
        text += ' ';
    if (withUnit)
        text += getActualUnitString();
    return text;
}

QString getFormattedValueForInputFields(float valueInMM) {
    return lengthText(valueInMM, PATTERN_MM_2_DECIMAL);
}

QString getFormattedValueForInputFieldsHighPrecision(float valueInMM) {
    return lengthText(valueInMM, PATTERN_MM_3_DECIMAL);
}

// Angles ignore the unit system; the millimetre pattern is borrowed for its single decimal.
QString getFormattedValueForInputFieldsAngle(float angle) {
    return NumberText::pattern(angle, PATTERN_MM_1_DECIMAL);
}

// With mil active, a typed 100 gives 2.54.
float getInputAsMetricValue(float rawValue) {
    return isMetric() ? rawValue : milToMm(rawValue);
}

} // namespace lumetra::PCBUnitHelper
