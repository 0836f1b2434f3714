#pragma once

#include "app/dialogs/PcbDialog.h"
#include "app/widgets/PcbInputField.h"

namespace lumetra {

struct PromptField {
    QString label;
    QString text;
    TextValidator validator;
    PcbInputField::ContentType contentType = PcbInputField::ContentType::Standard;
};

struct PromptContent {
    QString title;
    QString body;
    QString icon;
    PromptField field;
    std::optional<PromptField> secondField;
    /// "OK" when empty.
    QString affirmativeText;
    /// Gets the text of the first field.
    std::function<void(const QString& text)> onAffirmative;
    /// "Cancel" when empty.
    QString dismissiveText;
    std::function<void()> onDismissive;
};

/// Asks for one or two texts, and can be confirmed only while their validators accept them.
class DialogPrompt : public lumetra::PcbDialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Dialogs are opened by the DialogManager")
    Q_PROPERTY(QString body MEMBER m_body CONSTANT)
    Q_PROPERTY(lumetra::PcbInputField* firstField READ firstField CONSTANT)
    Q_PROPERTY(lumetra::PcbInputField* secondField READ secondField CONSTANT)

public:
    explicit DialogPrompt(PromptContent content);

    PcbInputField* firstField() const { return m_firstField; }
    /// Null in a prompt with one field.
    PcbInputField* secondField() const { return m_secondField; }

    bool isAffirmativeEnabled() const override;
    void OnAffirmativeButtonClicked() override;
    void OnBackgroundClicked() override {}

private:
    PcbInputField* makeField(const PromptField& description);

    QString m_body;
    PcbInputField* m_firstField;
    PcbInputField* m_secondField;
};

} // namespace lumetra
