/*
 * Builds one row for each property and passes values and limits on to the numeric inputs. Every
 * row is entered in a single map, and the number and switch lists hold the same objects for QML.
 */
#include "view/classic/properties/PropertyRows.h"

namespace lumetra {

using ElementProperties::Property;

PcbInputProperty::PcbInputProperty(const char* name, PcbInputScript::InputUnitType unit, QObject* parent)
    : LayoutEditorProperty(name, parent), m_input(unit, this) {
    m_input.highPrecision = m_input.isMinValueEnabled = m_input.isMaxValueEnabled = true;
    connect(&m_input, &PcbInputScript::valueEntered, this, &LayoutEditorProperty::editEnded);
}

void PcbInputProperty::SetValue(const ElementProperties::Value& value) {
    m_input.resetToLastValue();
    // std::get throws if the value holds another type, so a numeric row must be given a float.
    m_input.setValue(std::get<float>(value));
}

void PcbInputProperty::SetLimits(float minimum, float maximum) {
    m_input.minValueSetting = minimum;
    m_input.maxValueSetting = maximum;
}

PropertyRows::PropertyRows(QObject* parent) : QObject(parent), all{{Property::Shape, shape}, {Property::Text, text}} {
    for (const auto& [property, name, unit] : NUMBER_PROPERTIES)
        m_numbers << (all[property] = new PcbInputProperty(name, unit, this));
    for (const auto& [property, name] : SWITCH_PROPERTIES)
        m_switches << (all[property] = new LayoutEditorSwitchProperty(name, this));
}

PcbInputProperty* PropertyRows::number(Property property) const {
    // A property without a row makes at() throw, while a row that is not numeric, such as the
    // shape, gives null.
    return qobject_cast<PcbInputProperty*>(all.at(property));
}

} // namespace lumetra
