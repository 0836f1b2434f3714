#pragma once

#include "app/widgets/PcbInputField.h"

namespace lumetra {

/// A number with a unit, kept inside limits. QML shows it with `NumberField { field: controller.width }`.
///
///     PcbSettingsInputField m_width{{.isDecimal = true, .minValue = 0, .maxValue = 10}};
class PcbSettingsInputField : public lumetra::PcbInputField {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its controller makes it")
    Q_PROPERTY(float value READ Value WRITE setValue NOTIFY valueChanged)

public:
    enum class InputUnitType { Length, Angle, Quantity };

    struct Options {
        InputUnitType inputUnitType = InputUnitType::Length;
        /// One more decimal for millimetres that follow the unit system; two instead of none for those that do not.
        bool isDecimal = false;
        /// The length is shown and typed in the editor's unit system.
        bool isSubjectToUnitChange = true;
        /// An enabled limit is a value that the field can have; a disabled one is not.
        float minValue = 0;
        bool isMinValueEnabled = true;
        float maxValue = 10000;
        bool isMaxValueEnabled = true;
    };

    /// How far inside a disabled limit a value is put.
    static constexpr float CorrectionValue = 0.01f;

    /// Starts at the minimum.
    explicit PcbSettingsInputField(const Options& options, QObject* parent = nullptr);

    /// Runs after an edit of the text and after a change of the unit system. `edited` tells only of the user's changes.
    std::function<void()> PcbInputListener;

    /// A length is in millimetres, whatever is shown.
    float Value() const { return m_value; }
    /// Moves the value inside the limits and shows it. A value that is not finite is refused.
    void setValue(float value);
    void SetLimits(float minimum, bool minimumEnabled, float maximum, bool maximumEnabled);
    const Options& options() const { return m_options; }

    /// The suffix of the text, with its leading blank.
    QString GetUnit() const;
    bool IsValueBetweenLimits(float value) const;
    float AdjustValueToLimits(float value) const;

    /// Takes the typed text; an unreadable one counts as 0. A text that was not changed keeps the exact value.
    void OnEndEdit() override;

Q_SIGNALS:
    void valueChanged();
    /// The user typed or stepped to `value`.
    void edited(float value);

private:
    bool followsUnitSystem() const;
    std::optional<float> typedValue() const;
    QString formattedValue() const;
    void DisplayValueInInputField();
    void OnUnitChanged();

    Options m_options;
    float m_value;
    QString m_shownText;
};

/// The same with minus and plus buttons.
class PcbSettingsButtonInputField : public lumetra::PcbSettingsInputField {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its controller makes it")

public:
    PcbSettingsButtonInputField(const Options& options, float step, QObject* parent = nullptr)
        : PcbSettingsInputField(options, parent), stepOnButtonPress(step) {}

    float stepOnButtonPress;

    Q_INVOKABLE void OnPlusButtonPressed() { step(stepOnButtonPress); }
    Q_INVOKABLE void OnMinusButtonPressed() { step(-stepOnButtonPress); }

private:
    void step(float offset);
};

} // namespace lumetra
