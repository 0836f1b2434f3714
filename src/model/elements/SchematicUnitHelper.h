#pragma once

#include <QStringList>

#include <optional>

/// Component values with SI prefixes: 4700 Ω is 4.7 kΩ.
namespace lumetra::SchematicUnitHelper {

/// From "y" to "Y", with the empty prefix in the middle.
QStringList allPrefixes();
/// Those that the user can give a part: V, W, A, Ω, F and H, in that order.
QStringList allUnits();

/// 0 for a negative value or a missing unit.
float getScaledValueAsFloat(float value, const std::optional<QString>& unit);
/// `format` is a `NumberText::pattern`.
QString getScaledValueAsString(float value, const std::optional<QString>& unit, QStringView format);
QString getScaledUnitWithPrefix(float value, const std::optional<QString>& unit);

/// 0 when the mantissa is no number.
float getRealValueFromScaledValueAndUnit(const QString& mantissa, const QString& prefixedUnit);

/// A value as an engineer types it.
struct TypedValue {
    float mantissa = 0;
    /// One of `allPrefixes`, if one was typed.
    std::optional<QString> prefix;
    /// One of the units offered, if it was typed.
    std::optional<QString> unit;
};

/// Reads a number with an optional prefix letter (p n u µ m k M G) and an optional unit: "47k", "2.2 MΩ", "100n" or
/// "4k7", which is 4.7k. Nothing when the text is no such value.
std::optional<TypedValue> readTypedValue(QStringView text, const QStringList& units);

} // namespace lumetra::SchematicUnitHelper
