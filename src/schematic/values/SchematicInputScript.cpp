/*
 * Reads a typed component value and splits it into the mantissa, an index into the prefixes and an
 * index into the units. The work is done in isValid(), which also changes the field: it can choose
 * the prefix and the unit, move the number inside its bounds or restore the last one. Since
 * getValue() runs it, callers read the prefix and the unit after that call.
 */
#include "schematic/values/SchematicInputScript.h"

#include "base/NumberText.h"
#include "base/PcbResourceManager.h"

namespace lumetra {

SchematicInputScript::SchematicInputScript()
    : PcbInputField(
          [this](const QString& text) -> std::optional<QString> {
              // Empty text passes here, because isValid() deals with it by restoring the last
              // value.
              if (text.trimmed().isEmpty())
                  return std::nullopt;
              const auto typed = typedValue();
              if (!typed)
                  return uiText("schematic_value_unreadable");
              if (typed->unit && m_isUnitPartsOwn && *typed->unit != unitText())
                  return uiText("schematic_value_wrong_unit", unitText());
              return std::nullopt;
          },
          ContentType::Number) {
    const QString ohm = "\u2126";
    setUnit(ohm, ohm);
}

void SchematicInputScript::setValue(std::optional<float> value) {
    m_lastValue = value;
    setText(value ? NumberText::general(*value) : QString());
}

void SchematicInputScript::setUnit(const QString& unit, const QString& prefixedUnit, bool isPartsOwn) {
    m_isUnitPartsOwn = isPartsOwn;
    m_units = SchematicUnitHelper::allUnits();
    if (!m_units.contains(unit))
        m_units.append(unit);
    // The unit index is set before the prefix index is looked up, because prefixedUnits() ends
    // each entry with the current unit. A prefixed unit that is not in that list gives -1, for
    // which getSelectedPrefix() returns an empty string.
    m_unitIndex = int(m_units.indexOf(unit));
    m_prefixIndex = int(prefixedUnits().indexOf(prefixedUnit));
    Q_EMIT unitsChanged();
    Q_EMIT unitChanged();
    Q_EMIT prefixChanged();
}

QStringList SchematicInputScript::prefixedUnits() const {
    QStringList entries = SchematicUnitHelper::allPrefixes();
    for (QString& entry : entries)
        entry += unitText();
    return entries;
}

std::optional<SchematicUnitHelper::TypedValue> SchematicInputScript::typedValue() const {
    return SchematicUnitHelper::readTypedValue(text(), m_units);
}

std::optional<float> SchematicInputScript::getValue() {
    return isValid() ? std::optional(typedValue()->mantissa) : std::nullopt;
}

bool SchematicInputScript::isValid() {
    if (text().trimmed().isEmpty()) {
        resetToLastValue();
        return false;
    }
    if (!IsValid())
        return false;
    // Relies on IsValid() being false for text that typedValue() cannot read.
    const SchematicUnitHelper::TypedValue typed = *typedValue();
    if (typed.unit && *typed.unit != unitText()) {
        m_unitIndex = int(m_units.indexOf(*typed.unit));
        Q_EMIT unitChanged();
    }
    // With its unit, the text says all: "330 Ω" has no prefix, whatever the list showed.
    if (typed.prefix || typed.unit) {
        m_prefixIndex = int(SchematicUnitHelper::allPrefixes().indexOf(typed.prefix.value_or(QString())));
        Q_EMIT prefixChanged();
    }
    // The bounds apply to the mantissa, not to the scaled value. With the default excluded bound
    // of 1000, typing 1500 puts 1000 - 0.01 = 999.99 in the field and returns false, so the
    // corrected number counts only when the field is read again.
    if (const float allowed = withinBounds(typed.mantissa); allowed != typed.mantissa) {
        setValue(allowed);
        return false;
    }
    return true;
}

float SchematicInputScript::withinBounds(float value) const {
    if (value <= minValueSetting)
        return isMinValueEnabled ? minValueSetting : minValueSetting + CorrectionValue;
    if (value >= maxValueSetting)
        return isMaxValueEnabled ? maxValueSetting : maxValueSetting - CorrectionValue;
    return value;
}

} // namespace lumetra
