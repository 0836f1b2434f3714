#include "schematic/values/SchematicInputScript.h"

#include "base/NumberText.h"
#include "model/elements/SchematicUnitHelper.h"

namespace lumetra {

SchematicInputScript::SchematicInputScript() : PcbInputField({}, ContentType::Number) {
    const QString ohm = SchematicUnitHelper::allUnits().back();
    setUnit(ohm, ohm);
}

void SchematicInputScript::setValue(std::optional<float> value) {
    m_lastValue = value;
    setText(value ? NumberText::general(*value) : QString());
}

void SchematicInputScript::setUnit(const QString& unit, const QString& prefixedUnit) {
    m_units = SchematicUnitHelper::allUnits();
    if (!m_units.contains(unit))
        m_units.append(unit);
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

std::optional<float> SchematicInputScript::getValue() {
    return isValid() ? NumberText::parseFloat(text()) : std::nullopt;
}

bool SchematicInputScript::isValid() {
    const std::optional<float> typed = NumberText::parseFloat(text());
    if (!typed)
        resetToLastValue();
    else if (const float allowed = withinBounds(*typed); allowed != *typed)
        setValue(allowed);
    else
        return true;
    return false;
}

float SchematicInputScript::withinBounds(float value) const {
    if (value <= minValueSetting)
        return isMinValueEnabled ? minValueSetting : minValueSetting + CorrectionValue;
    if (value >= maxValueSetting)
        return isMaxValueEnabled ? maxValueSetting : maxValueSetting - CorrectionValue;
    return value;
}

} // namespace lumetra
