/*
 * Keeps a number in millimetres or degrees and shows it as rounded text in the current unit. The
 * text counts as edited when it differs from the text that resetToLastValue last set, and this
 * decides whether getValue returns the stored number or parses the typed one. Ending an edit
 * parses, limits and shows the number, and only then announces it.
 */
#include "view/panels/PcbInputScript.h"

#include "base/NumberText.h"
#include "base/PcbLog.h"
#include "model/geometry/PCBUnitHelper.h"
#include "model/store/PcbEditorSettings.h"

namespace lumetra {
namespace {

constexpr auto LOGTAG = "PcbInputScript";
constexpr auto UNKNOWN_VALUE = "--";
constexpr float CorrectionValue = PcbSettingsInputField::CorrectionValue;

} // namespace

PcbInputScript::PcbInputScript(InputUnitType type, QObject* parent) : PcbInputField(parent), m_inputUnitType(type) {
    contentType = ContentType::Number;
    connect(&PcbEditorSettings::Instance(), &PcbEditorSettings::unitChanged, this, &PcbInputScript::OnUnitChanged);
    resetToLastValue();
}

QString PcbInputScript::unit() const {
    return isLength() ? PCBUnitHelper::getActualUnitString() : PCBUnitHelper::getActualAngleUnitString();
}

void PcbInputScript::setValue(std::optional<float> value) {
    m_lastValueHolder = value;
    if (!isEdited())
        resetToLastValue();
}

std::optional<float> PcbInputScript::getValue() const {
    if (!isEdited())
        return m_lastValueHolder;
    const std::optional<float> typed = NumberText::parseFloat(text());
    return typed && isLength() ? PCBUnitHelper::getInputAsMetricValue(*typed) : typed;
}

bool PcbInputScript::isValid() {
    const std::optional<float> value = getValue();
    // A number is good if limiting leaves it unchanged. One that lies exactly on a disabled limit
    // is moved by CorrectionValue and so fails.
    if (value && limited(*value) == *value)
        return true;
    show(value ? limited(*value) : m_lastValueHolder);
    return false;
}

void PcbInputScript::resetToLastValue() {
    m_shownText = m_lastValueHolder ? formatted(*m_lastValueHolder) : UNKNOWN_VALUE;
    setText(m_shownText);
}

void PcbInputScript::OnEndEdit() {
    // Without this, leaving an untouched field would emit valueEntered for a value that nobody
    // typed.
    if (!isEdited())
        return;
    PcbLog::d(LOGTAG, "Value entered: {0}", text());
    const std::optional<float> typed = getValue();
    if (!typed)
        return resetToLastValue();
    const float value = limited(*typed);
    // Goes before the signal: the field then no longer counts as edited, so a listener's setValue
    // can change the text.
    show(value);
    Q_EMIT valueEntered(value);
}

float PcbInputScript::limited(float value) const {
    // With the default minimum, -1000 and -2000 both give -1000 plus CorrectionValue, or -1000
    // itself once the minimum is enabled.
    if (isLength() && value <= minValueSetting)
        return minValueSetting + (isMinValueEnabled ? 0 : CorrectionValue);
    if (isLength() && value >= maxValueSetting)
        return maxValueSetting - (isMaxValueEnabled ? 0 : CorrectionValue);
    return value;
}

QString PcbInputScript::formatted(float value) const {
    if (!isLength())
        return PCBUnitHelper::getFormattedValueForInputFieldsAngle(value);
    return highPrecision ? PCBUnitHelper::getFormattedValueForInputFieldsHighPrecision(value)
                         : PCBUnitHelper::getFormattedValueForInputFields(value);
}

void PcbInputScript::show(std::optional<float> value) {
    m_lastValueHolder = value;
    resetToLastValue();
}

void PcbInputScript::OnUnitChanged() {
    Q_EMIT unitChanged();
    // Formats the unrounded stored number again, so switching units back and forth adds up no
    // rounding errors.
    setValue(m_lastValueHolder);
}

} // namespace lumetra
