#pragma once

#include "app/widgets/PcbSettingsInputField.h"

namespace lumetra {

/// The numeric field of the older designs' panels, shown by `PropertyInput`. Its unit stands beside the text, it may
/// have no value, and it refuses what is not a number.
class PcbInputScript : public lumetra::PcbInputField {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its panel makes it")
    Q_PROPERTY(QString unit READ unit NOTIFY unitChanged)

public:
    using InputUnitType = PcbSettingsInputField::InputUnitType;

    explicit PcbInputScript(InputUnitType type = InputUnitType::Length, QObject* parent = nullptr);

    /// Three decimals for millimetres instead of two.
    bool highPrecision = false;
    /// Millimetres; only lengths are held to them. An enabled limit is a value that the field can have.
    float minValueSetting = -1000;
    bool isMinValueEnabled = false;
    float maxValueSetting = 1000;
    bool isMaxValueEnabled = false;

    QString unit() const;

    /// Millimetres or degrees. What is being typed stays, and gives way to this value if it is refused.
    void setValue(std::optional<float> value);
    /// The typed number or, while the text is not edited, the exact value that it rounds.
    std::optional<float> getValue() const;
    /// Replaces a number beyond a limit by the nearest allowed one, and any other bad text by the last value.
    bool isValid();
    /// Drops what is being typed.
    void resetToLastValue();

    void OnEndEdit() override;

Q_SIGNALS:
    void unitChanged();
    /// The user has entered a number, which is now within the limits.
    void valueEntered(float value);

private:
    bool isLength() const { return m_inputUnitType == InputUnitType::Length; }
    bool isEdited() const { return text() != m_shownText; }
    float limited(float value) const;
    QString formatted(float value) const;
    void show(std::optional<float> value);
    void OnUnitChanged();

    InputUnitType m_inputUnitType;
    std::optional<float> m_lastValueHolder;
    QString m_shownText;
};

} // namespace lumetra
