#include "model/elements/SchematicUnitHelper.h"

#include "base/NumberText.h"
#include "base/PcbLog.h"

#include <cmath>

namespace lumetra::SchematicUnitHelper {
namespace {

constexpr auto LOGTAG = "SchematicUnitHelper";
/// The prefixes stand for the powers of 1000 from minus this to plus this.
constexpr int LARGEST_POWER = 8;

int powerOf(float value) {
    if (!std::isnormal(value))
        return 0;
    // The float nearest to a millionth lies just below it, and must still come out as 1 µ.
    const double magnitude = std::abs(double(value)) * (1 + std::numeric_limits<float>::epsilon());
    return std::clamp(int(std::floor(std::log10(magnitude) / 3)), -LARGEST_POWER, LARGEST_POWER);
}

float scaled(float value, int power) {
    constexpr double LARGEST = std::numeric_limits<float>::max();
    return float(std::clamp(value * std::pow(1000.0, power), -LARGEST, LARGEST));
}

} // namespace

QStringList allPrefixes() {
    static const QStringList prefixes{"y", "z", "a", "f", "p", "n", "\u00b5", "m", "",
                                      "k", "M", "G", "T", "P", "E", "Z",      "Y"};
    return prefixes;
}

QStringList allUnits() {
    return {"V", "W", "A", "\u2126"};
}

float getScaledValueAsFloat(float value, const std::optional<QString>& unit) {
    return value < 0 || !unit ? 0 : scaled(value, -powerOf(value));
}

QString getScaledValueAsString(float value, const std::optional<QString>& unit, QStringView format) {
    return NumberText::pattern(getScaledValueAsFloat(value, unit), format);
}

QString getScaledUnitWithPrefix(float value, const std::optional<QString>& unit) {
    return allPrefixes().at(powerOf(value) + LARGEST_POWER) + unit.value_or(QString());
}

float getRealValueFromScaledValueAndUnit(const QString& mantissa, const QString& prefixedUnit) {
    const std::optional<float> number = NumberText::parseFloat(mantissa);
    if (!number) {
        PcbLog::d(LOGTAG, "Value cannot be parsed, return");
        return 0;
    }
    const qsizetype index = prefixedUnit.size() > 1 ? allPrefixes().indexOf(prefixedUnit.left(1)) : -1;
    return index < 0 ? *number : scaled(*number, int(index) - LARGEST_POWER);
}

} // namespace lumetra::SchematicUnitHelper
