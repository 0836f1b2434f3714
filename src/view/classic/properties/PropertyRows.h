/*
 * Wraps a number input as a property row and keeps the rows of all types in one map, so that a
 * panel can reach them through their common base. The rows are children of the set and live no
 * longer than it does.
 */
#pragma once

#include "view/panels/LayoutEditorProperty.h"
#include "view/panels/PcbInputScript.h"

namespace lumetra {

/// A numeric row of the older designs.
class PcbInputProperty : public lumetra::LayoutEditorProperty {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The panel makes its rows")
    Q_PROPERTY(lumetra::PcbInputScript* input READ input CONSTANT)

public:
    PcbInputProperty(const char* name, PcbInputScript::InputUnitType unit, QObject* parent);

    PcbInputScript* input() { return &m_input; }

    // An input without a value reads as 0, so a caller cannot tell it from an entered zero.
    ElementProperties::Value GetValue() const override { return m_input.getValue().value_or(0); }
    void SetValue(const ElementProperties::Value& value) override;
    void SetLimits(float minimum, float maximum) override;
    void finishEdit() override { m_input.OnEndEdit(); }

private:
    PcbInputScript m_input;
};

/// The one set of rows that a host lends to the panel of each kind in turn.
class PropertyRows : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The panel makes its rows")
    Q_PROPERTY(lumetra::LayoutEditorShapeProperty* shape MEMBER shape CONSTANT)
    Q_PROPERTY(lumetra::LayoutEditorTextProperty* text MEMBER text CONSTANT)
    Q_PROPERTY(QList<QObject*> numbers MEMBER m_numbers CONSTANT)
    Q_PROPERTY(QList<QObject*> switches MEMBER m_switches CONSTANT)
    Q_PROPERTY(lumetra::PcbInputProperty* raster READ raster CONSTANT)

public:
    explicit PropertyRows(QObject* parent);

    // The shape and text rows must stay declared before `all`: members are initialised in the
    // order of declaration, and the constructor fills the map from these two pointers.
    LayoutEditorShapeProperty* shape = new LayoutEditorShapeProperty(this);
    LayoutEditorTextProperty* text = new LayoutEditorTextProperty(this);
    std::map<ElementProperties::Property, LayoutEditorProperty*> all;

    PcbInputProperty* number(ElementProperties::Property property) const;
    PcbInputProperty* raster() const { return number(ElementProperties::Property::Raster); }

private:
    // Filled in the constructor and not changed afterwards, as the CONSTANT properties that expose
    // both lists require.
    QList<QObject*> m_numbers;
    QList<QObject*> m_switches;
};

} // namespace lumetra
