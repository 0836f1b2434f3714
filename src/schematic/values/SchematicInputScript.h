#pragma once

#include "app/widgets/PcbInputField.h"
#include "model/elements/SchematicUnitHelper.h"

namespace lumetra {

/// The field of a component value: the mantissa as text, a list of the prefixed units, and the list of units.
class SchematicInputScript : public lumetra::PcbInputField {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its panel makes it")
    /// From "yΩ" to "YΩ".
    Q_PROPERTY(QStringList prefixedUnits READ prefixedUnits NOTIFY unitChanged)
    Q_PROPERTY(int prefixIndex MEMBER m_prefixIndex NOTIFY prefixChanged)
    /// The unit table, and after it the unit that was set, if that is none of them.
    Q_PROPERTY(QStringList units MEMBER m_units NOTIFY unitsChanged)
    Q_PROPERTY(int unitIndex MEMBER m_unitIndex NOTIFY unitChanged)

public:
    /// How far inside an excluded bound a value is put.
    static constexpr float CorrectionValue = 0.01f;

    SchematicInputScript();

    /// An enabled bound is itself accepted.
    float minValueSetting = -1000;
    bool isMinValueEnabled = false;
    float maxValueSetting = 1000;
    bool isMaxValueEnabled = false;

    void setValue(std::optional<float> value);
    void resetToLastValue() { setValue(m_lastValue); }
    /// The unit of a part that has one is changed only by choosing another from the list: a value typed in another
    /// is refused, as "10 kΩ" for a capacitor.
    void setUnit(const QString& unit, const QString& prefixedUnit, bool isPartsOwn = false);

    /// The mantissa; nothing unless `isValid`.
    std::optional<float> getValue();
    /// Reads the text as "47k", "4k7", "2.2 MΩ" or "100 nF" are meant, and chooses the prefix and the unit that it
    /// names. Otherwise an empty field goes back to its last value, a number beyond a bound becomes the bound, and
    /// other text, or a unit that the part does not take, stays with a message for the user to mend.
    bool isValid();
    QString unitText() const { return m_units.value(m_unitIndex); }
    QString getSelectedPrefix() const { return prefixedUnits().value(m_prefixIndex); }
    QStringList prefixedUnits() const;

Q_SIGNALS:
    void unitsChanged();
    void unitChanged();
    void prefixChanged();

private:
    float withinBounds(float value) const;
    std::optional<SchematicUnitHelper::TypedValue> typedValue() const;

    std::optional<float> m_lastValue;
    QStringList m_units;
    bool m_isUnitPartsOwn = false;
    int m_unitIndex = 0;
    int m_prefixIndex = 0;
};

} // namespace lumetra
