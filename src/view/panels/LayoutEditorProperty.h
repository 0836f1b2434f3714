#pragma once

#include "app/widgets/PcbSettingsInputField.h"
#include "view/panels/ElementProperties.h"

namespace lumetra {

struct NumberProperty {
    ElementProperties::Property property;
    const char* name;
    PcbSettingsInputField::InputUnitType unit = PcbSettingsInputField::InputUnitType::Length;
};

/// The numeric rows of a properties panel, in display order.
inline constexpr NumberProperty NUMBER_PROPERTIES[] = {
    {ElementProperties::Property::Width, "width"},
    {ElementProperties::Property::Height, "height"},
    {ElementProperties::Property::Drilling, "drilling"},
    {ElementProperties::Property::Size, "size"},
    {ElementProperties::Property::Rotation, "rotation", PcbSettingsInputField::InputUnitType::Angle},
    {ElementProperties::Property::Radius, "radius"},
    {ElementProperties::Property::Raster, "raster"},
};

struct SwitchProperty {
    ElementProperties::Property property;
    const char* name;
};

/// The rows that are on or off, in display order.
inline constexpr SwitchProperty SWITCH_PROPERTIES[] = {
    {ElementProperties::Property::Mask, "mask"},
    {ElementProperties::Property::Paste, "paste"},
};

/// A row of the properties panel. It shows only while it is loaded.
class LayoutEditorProperty : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The panel makes its rows")
    Q_PROPERTY(bool loaded READ isLoaded NOTIFY loadedChanged)
    Q_PROPERTY(QString label MEMBER m_label CONSTANT)

public:
    bool isLoaded() const { return m_loaded; }
    void setLoaded(bool loaded);

    virtual ElementProperties::Value GetValue() const = 0;
    virtual void SetValue(const ElementProperties::Value& value) = 0;
    virtual void SetLimits(float /*minimum*/, float /*maximum*/) {}
    /// Takes what has been typed but not yet entered.
    virtual void finishEdit() {}

Q_SIGNALS:
    void loadedChanged();
    /// What the row shows, for whatever reason.
    void valueChanged();
    /// The user has entered a value that is to be applied at once.
    void editEnded();

protected:
    /// `name` is the row's `objectName`, and names its label.
    LayoutEditorProperty(const char* name, QObject* parent);

private:
    QString m_label;
    bool m_loaded = false;
};

class LayoutEditorNumberProperty : public lumetra::LayoutEditorProperty {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The panel makes its rows")
    Q_PROPERTY(lumetra::PcbSettingsInputField* inputField READ inputField CONSTANT)

public:
    LayoutEditorNumberProperty(const char* name, PcbSettingsInputField::InputUnitType unit, QObject* parent);

    PcbSettingsInputField* inputField() { return &m_field; }

    ElementProperties::Value GetValue() const override { return m_field.Value(); }
    void SetValue(const ElementProperties::Value& value) override { m_field.setValue(std::get<float>(value)); }
    void SetLimits(float minimum, float maximum) override { m_field.SetLimits(minimum, true, maximum, true); }
    void finishEdit() override { m_field.OnEndEdit(); }

private:
    PcbSettingsInputField m_field;
};

/// A choice here is written with the next apply.
class LayoutEditorShapeProperty : public lumetra::LayoutEditorProperty {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The panel makes its rows")
    /// The number of a `ShapeType`.
    Q_PROPERTY(int shape READ GetShape WRITE SetShape NOTIFY valueChanged)

public:
    explicit LayoutEditorShapeProperty(QObject* parent) : LayoutEditorProperty("shape", parent) {}

    int GetShape() const { return m_shape; }
    void SetShape(int shape);

    ElementProperties::Value GetValue() const override { return m_shape; }
    void SetValue(const ElementProperties::Value& value) override { SetShape(std::get<int>(value)); }

private:
    int m_shape = 0;
};

/// The user's choice here is applied at once.
class LayoutEditorSwitchProperty : public lumetra::LayoutEditorProperty {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The panel makes its rows")
    Q_PROPERTY(bool checked READ isChecked NOTIFY valueChanged)

public:
    LayoutEditorSwitchProperty(const char* name, QObject* parent) : LayoutEditorProperty(name, parent) {}

    bool isChecked() const { return m_checked; }
    Q_INVOKABLE void choose(bool checked);

    ElementProperties::Value GetValue() const override { return m_checked; }
    void SetValue(const ElementProperties::Value& value) override { setChecked(std::get<bool>(value)); }

private:
    void setChecked(bool checked);

    bool m_checked = true;
};

/// What is typed here is written with the next apply.
class LayoutEditorTextProperty : public lumetra::LayoutEditorProperty {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The panel makes its rows")
    Q_PROPERTY(lumetra::PcbInputField* textInputField READ textInputField CONSTANT)

public:
    explicit LayoutEditorTextProperty(QObject* parent);

    PcbInputField* textInputField() { return &m_field; }

    ElementProperties::Value GetValue() const override { return m_field.text(); }
    void SetValue(const ElementProperties::Value& value) override { m_field.setText(std::get<QString>(value)); }

private:
    PcbInputField m_field{this};
};

} // namespace lumetra
