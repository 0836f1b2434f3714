/*
 * Keeps a number inside limits and shows it as text with a unit. Typed text is parsed, converted
 * to millimetres where the unit system applies, adjusted to the limits and then shown again in its
 * final form. m_shownText remembers the last text the field wrote itself, which is how OnEndEdit()
 * tells whether the user changed anything.
 */
#include "app/widgets/PcbSettingsInputField.h"

#include "base/NumberText.h"
#include "model/geometry/PCBUnitHelper.h"
#include "model/store/PcbEditorSettings.h"

#include <cmath>

namespace lumetra {

namespace {
constexpr float LIMIT_TOLERANCE = 0.0001f;
}

PcbSettingsInputField::PcbSettingsInputField(const Options& options, QObject* parent)
    : PcbInputField(parent), m_options(options), m_value(options.minValue) {
    contentType = ContentType::Number;
    connect(&PcbEditorSettings::Instance(), &PcbEditorSettings::unitChanged, this,
            &PcbSettingsInputField::OnUnitChanged);
    DisplayValueInInputField();
}

void PcbSettingsInputField::setValue(float value) {
    const float before = m_value;
    if (std::isfinite(value))
        m_value = AdjustValueToLimits(value);
    // Shown even if the value stays the same, so that refused or out-of-range text is replaced by
    // the value in force.
    DisplayValueInInputField();
    if (m_value != before)
        Q_EMIT valueChanged();
}

// The current value is left as it is; the new limits apply from the next setValue().
void PcbSettingsInputField::SetLimits(float minimum, bool minimumEnabled, float maximum, bool maximumEnabled) {
    m_options.minValue = minimum;
    m_options.isMinValueEnabled = minimumEnabled;
    m_options.maxValue = maximum;
    m_options.isMaxValueEnabled = maximumEnabled;
}

QString PcbSettingsInputField::GetUnit() const {
    if (m_options.inputUnitType == InputUnitType::Quantity)
        return {};
    if (m_options.inputUnitType == InputUnitType::Angle)
        return ' ' + PCBUnitHelper::getActualAngleUnitString();
    return ' ' + (followsUnitSystem() ? PCBUnitHelper::getActualUnitString() : PCBUnitHelper::UNIT_MM_STRING);
}

// Strictly between the limits always passes; an enabled limit also admits values within
// LIMIT_TOLERANCE of it. With an enabled maximum of 10, 10.00005 passes and is kept as it is.
bool PcbSettingsInputField::IsValueBetweenLimits(float value) const {
    return (value > m_options.minValue && value < m_options.maxValue) ||
           (m_options.isMinValueEnabled && std::abs(value - m_options.minValue) < LIMIT_TOLERANCE) ||
           (m_options.isMaxValueEnabled && std::abs(value - m_options.maxValue) < LIMIT_TOLERANCE);
}

float PcbSettingsInputField::AdjustValueToLimits(float value) const {
    if (IsValueBetweenLimits(value))
        return value;
    // With a disabled minimum of 0, a value of 0 becomes 0.01; with a disabled maximum of 10, 12
    // becomes 9.99.
    if (value <= m_options.minValue)
        return m_options.minValue + (m_options.isMinValueEnabled ? 0 : CorrectionValue);
    return m_options.maxValue - (m_options.isMaxValueEnabled ? 0 : CorrectionValue);
}

void PcbSettingsInputField::OnEndEdit() {
    // The shown text is rounded, so reading it back would lose digits: a fixed millimetre value of
    // 1.234 shows as 1.23. No signal is sent either.
    if (text() == m_shownText)
        return;
    const std::optional<float> typed = typedValue();
    if (!typed)
        return DisplayValueInInputField();

    // The value is adjusted before anyone is told, so listeners receive the value in force and not
    // the typed one.
    setValue(*typed);
    PcbInputField::OnEndEdit();
    Q_EMIT edited(m_value);
    if (PcbInputListener)
        PcbInputListener();
}

bool PcbSettingsInputField::followsUnitSystem() const {
    return m_options.inputUnitType == InputUnitType::Length && m_options.isSubjectToUnitChange;
}

std::optional<float> PcbSettingsInputField::typedValue() const {
    QString number = text().trimmed();
    // A Quantity has an empty suffix, and nothing is cut off.
    if (number.endsWith(GetUnit()))
        number.chop(GetUnit().size());
    // toFloat gives infinity for a number too large, and such text is refused, which brings the
    // old value back. Plain unreadable text gives 0 here and passes on.
    if (!std::isfinite(number.toFloat()) || number.endsWith("infinity", Qt::CaseInsensitive))
        return std::nullopt;
    const float value = NumberText::parseFloat(number).value_or(0);
    return followsUnitSystem() ? PCBUnitHelper::getInputAsMetricValue(value) : value;
}

QString PcbSettingsInputField::formattedValue() const {
    if (m_options.inputUnitType == InputUnitType::Angle)
        return PCBUnitHelper::getFormattedValueForInputFieldsAngle(m_value);
    if (followsUnitSystem())
        return m_options.isDecimal ? PCBUnitHelper::getFormattedValueForInputFieldsHighPrecision(m_value)
                                   : PCBUnitHelper::getFormattedValueForInputFields(m_value);
    if (m_options.inputUnitType == InputUnitType::Length && m_options.isDecimal)
        return NumberText::fixed(m_value, 2);
    // Rounds for display only; halves go to the even neighbour in the default rounding mode, so
    // 2.5 shows as 2 and 3.5 as 4.
    return NumberText::fixed(std::nearbyint(m_value), 0);
}

void PcbSettingsInputField::DisplayValueInInputField() {
    m_shownText = formattedValue() + GetUnit();
    setText(m_shownText);
}

// The stored value does not change, so neither valueChanged nor edited is sent. Text typed but not
// yet ended is overwritten.
void PcbSettingsInputField::OnUnitChanged() {
    DisplayValueInInputField();
    if (PcbInputListener)
        PcbInputListener();
}

void PcbSettingsButtonInputField::step(float offset) {
    // The buttons take no focus, so a typed text may still be waiting.
    OnEndEdit();
    // A step past a limit lands on it: 9.5 plus 1 with a maximum of 10 gives 10, which setValue()
    // turns into 9.99 if that maximum is disabled.
    setValue(std::max(options().minValue, std::min(options().maxValue, Value() + offset)));
    Q_EMIT edited(Value());
}

} // namespace lumetra
