/*
 * Builds a prompt from one or two input fields that the dialog owns. Each edit validates its field
 * and emits `changed`, which makes the view read `isAffirmativeEnabled` again, and the base class
 * checks the same condition before it accepts.
 */
#include "app/dialogs/DialogPrompt.h"

#include "base/PcbResourceManager.h"

namespace lumetra {

DialogPrompt::DialogPrompt(PromptContent content)
    : PcbDialog(QUrl("qrc:/qt/qml/Lumetra/App/PromptView.qml")), m_body(content.body),
      m_firstField(makeField(content.field)),
      m_secondField(content.secondField ? makeField(*content.secondField) : nullptr) {
    title = content.title;
    icon = content.icon;
    affirmativeText = content.affirmativeText.isEmpty() ? uiText("common_ok") : content.affirmativeText;
    dismissiveText = content.dismissiveText.isEmpty() ? uiText("common_cancel") : content.dismissiveText;
    if (content.onAffirmative)
        connect(this, &PcbDialog::accepted, this,
                [this, action = std::move(content.onAffirmative)] { action(m_firstField->text()); });
    if (content.onDismissive)
        connect(this, &PcbDialog::dismissed, this, std::move(content.onDismissive));
}

PcbInputField* DialogPrompt::makeField(const PromptField& description) {
    auto* field = new PcbInputField(this);
    field->label = description.label;
    field->contentType = description.contentType;
    field->CustomTextValidator = description.validator;
    field->setText(description.text);
    // Connected after `setText`, so the initial text does not run this handler and is not
    // validated before the user edits it.
    connect(field, &PcbInputField::textChanged, this, [this, field] {
        field->Validate();
        Q_EMIT changed();
    });
    return field;
}

bool DialogPrompt::isAffirmativeEnabled() const {
    // A missing second field counts as acceptable.
    return m_firstField->isAcceptable() && (!m_secondField || m_secondField->isAcceptable());
}

void DialogPrompt::OnAffirmativeButtonClicked() {
    // Enter gets here while the button is disabled; say why nothing happens.
    m_firstField->Validate();
    if (m_secondField)
        m_secondField->Validate();
    PcbDialog::OnAffirmativeButtonClicked();
}

} // namespace lumetra
