/*
 * Implements the rows of the properties panel, which report to it by signals. A number row passes
 * on those of its input field, a switch emits its own, and the shape and text rows never emit
 * `editEnded`, so they start no apply.
 */
#include "view/panels/LayoutEditorProperty.h"

#include "base/PcbResourceManager.h"

namespace lumetra {

LayoutEditorProperty::LayoutEditorProperty(const char* name, QObject* parent)
    : QObject(parent), m_label(uiText(QByteArray("property_") + name)) {
    setObjectName(name);
}

void LayoutEditorProperty::setLoaded(bool loaded) {
    if (std::exchange(m_loaded, loaded) != loaded)
        Q_EMIT loadedChanged();
}

LayoutEditorNumberProperty::LayoutEditorNumberProperty(const char* name, PcbSettingsInputField::InputUnitType unit,
                                                       QObject* parent)
    : LayoutEditorProperty(name, parent), m_field({.inputUnitType = unit, .isDecimal = true}, this) {
    connect(&m_field, &PcbInputField::textChanged, this, &LayoutEditorProperty::valueChanged);
    connect(&m_field, &PcbSettingsInputField::edited, this, &LayoutEditorProperty::editEnded);
}

void LayoutEditorShapeProperty::SetShape(int shape) {
    // `SetValue` leads here too, so loading the shape already shown emits nothing.
    if (std::exchange(m_shape, shape) != shape)
        Q_EMIT valueChanged();
}

void LayoutEditorSwitchProperty::choose(bool checked) {
    setChecked(checked);
    // Comes after the new state is stored, because the panel reads it while handling this signal.
    // `SetValue` goes straight to `setChecked`, so loading a value starts no apply.
    Q_EMIT editEnded();
}

void LayoutEditorSwitchProperty::setChecked(bool checked) {
    if (std::exchange(m_checked, checked) != checked)
        Q_EMIT valueChanged();
}

LayoutEditorTextProperty::LayoutEditorTextProperty(QObject* parent) : LayoutEditorProperty("text", parent) {
    connect(&m_field, &PcbInputField::textChanged, this, &LayoutEditorProperty::valueChanged);
}

} // namespace lumetra
