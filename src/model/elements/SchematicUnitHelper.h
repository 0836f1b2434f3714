#pragma once

#include <QStringList>

#include <optional>

/// Component values with SI prefixes: 4700 Ω is 4.7 kΩ.
namespace lumetra::SchematicUnitHelper {

/// From "y" to "Y", with the empty prefix in the middle.
QStringList allPrefixes();
/// Those that the user can give a part.
QStringList allUnits();

/// 0 for a negative value or a missing unit.
float getScaledValueAsFloat(float value, const std::optional<QString>& unit);
/// `format` is a `NumberText::pattern`.
QString getScaledValueAsString(float value, const std::optional<QString>& unit, QStringView format);
QString getScaledUnitWithPrefix(float value, const std::optional<QString>& unit);

/// 0 when the mantissa is no number.
float getRealValueFromScaledValueAndUnit(const QString& mantissa, const QString& prefixedUnit);

} // namespace lumetra::SchematicUnitHelper
