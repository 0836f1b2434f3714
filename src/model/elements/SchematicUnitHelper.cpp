#include "model/elements/SchematicUnitHelper.h"

#include "base/NumberText.h"
#include "base/PcbLog.h"

#include <algorithm>
#include <cmath>
#include <tuple>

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

/// The letters that may be typed for a prefix, and the prefix that each stands for.
const std::pair<QChar, QStringView> TYPED_PREFIXES[]{
    {u'p', u"p"}, {u'n', u"n"}, {u'u', u"\u00b5"}, {u'\u00b5', u"\u00b5"}, {u'\u03bc', u"\u00b5"},
    {u'm', u"m"}, {u'k', u"k"}, {u'K', u"k"},      {u'M', u"M"},           {u'G', u"G"}};

std::optional<QString> prefixTypedAs(QChar letter) {
    for (const auto& [typed, prefix] : TYPED_PREFIXES) {
        if (typed == letter)
            return prefix.toString();
    }
    return std::nullopt;
}

/// The ohm sign is hard to type, and the Greek capital omega looks the same.
bool endsWithUnit(QStringView text, const QString& unit) {
    constexpr QChar OHM = u'\u2126';
    constexpr QChar OMEGA = u'\u03a9';
    if (unit == OHM && text.endsWith(OMEGA))
        return true;
    return !unit.isEmpty() && text.endsWith(unit);
}

bool isDigits(QStringView text) {
    return !text.isEmpty() && std::ranges::all_of(text, [](QChar c) { return c.isDigit(); });
}

/// "4k7", where the letter stands for the decimal point, with the prefix it names.
std::optional<std::pair<QString, QString>> splitAtInnerPrefix(QStringView text) {
    const QStringView whole = text.startsWith(u'-') || text.startsWith(u'+') ? text.mid(1) : text;
    for (qsizetype i = 1; i + 1 < whole.size(); ++i) {
        const auto prefix = prefixTypedAs(whole[i]);
        if (prefix && isDigits(whole.left(i)) && isDigits(whole.mid(i + 1))) {
            QString number = text.chopped(whole.size() - i).toString();
            number += u'.';
            number += whole.mid(i + 1);
            return std::pair(number, *prefix);
        }
    }
    return std::nullopt;
}

} // namespace

QStringList allPrefixes() {
    static const QStringList prefixes{"y", "z", "a", "f", "p", "n", "\u00b5", "m", "",
                                      "k", "M", "G", "T", "P", "E", "Z",      "Y"};
    return prefixes;
}

QStringList allUnits() {
    // A part keeps its unit as text; the first four were all that there were.
    return {"V", "W", "A", "\u2126", "F", "H"};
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

std::optional<TypedValue> readTypedValue(QStringView text, const QStringList& units) {
    TypedValue typed;
    QString number = text.trimmed().toString();
    for (const QString& unit : units) {
        if (endsWithUnit(number, unit)) {
            typed.unit = unit;
            number = number.chopped(unit.size()).trimmed();
            break;
        }
    }
    if (auto split = splitAtInnerPrefix(number)) {
        std::tie(number, typed.prefix) = std::move(*split);
    } else if (!number.isEmpty() && (typed.prefix = prefixTypedAs(number.back()))) {
        number = number.chopped(1).trimmed();
    }
    const std::optional<float> mantissa = NumberText::parseFloat(number);
    if (!mantissa)
        return std::nullopt;
    typed.mantissa = *mantissa;
    return typed;
}

} // namespace lumetra::SchematicUnitHelper
