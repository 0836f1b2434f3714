/*
 * Validates the four registration fields while they are edited and again when the button is
 * pressed, then hands them to AccountActions. The constructor installs the validators, follows the
 * results of the actions and watches each field. Success leads through an alert to finished(),
 * while a taken address comes back as a rejection of the e-mail field. The progress dialog lives
 * as long as the actions are busy.
 */
#include "account/classic/PcbRegisterScreenHandler.h"

#include "app/dialogs/UiDialogManager.h"
#include "base/PcbLog.h"
#include "base/PcbResourceManager.h"

namespace lumetra {

namespace {

constexpr auto LOGTAG = "PcbRegisterScreenHandler";
constexpr int MIN_NAME_LENGTH = 3;
constexpr int MAX_NAME_LENGTH = 30;
constexpr int MIN_PASSWORD_LENGTH = 4;
constexpr int MAX_PASSWORD_LENGTH = 16;

// The limits go both into the checks and into their messages, so lengthBetween(3, 30) also names 3
// and 30 to the user.
TextValidator lengthBetween(int minimum, int maximum) {
    return PcbInputFieldValidator({PcbMinLengthValidator(minimum, uiText("validation_text_minimum_length", minimum)),
                                   PcbMaxLengthValidator(maximum, uiText("validation_text_maximum_length", maximum))});
}

} // namespace

PcbRegisterScreenHandler::PcbRegisterScreenHandler(AccountActions& actions) : m_actions(actions) {
    installValidators();
    followActions();
    for (PcbInputField* field : m_fields) {
        connect(field, &PcbInputField::textChanged, this, &PcbRegisterScreenHandler::onEdited);
        // Leaving an empty field brings no complaint yet; validateFields() does that on the
        // button. A rejected field is not checked again here, so a message such as the one for a
        // taken address is not replaced.
        connect(field, &PcbInputField::editEnded, this, [field] {
            if (!field->text().isEmpty() && !field->isRejected())
                field->Validate();
        });
    }
}

void PcbRegisterScreenHandler::installValidators() {
    m_name.CustomTextValidator = lengthBetween(MIN_NAME_LENGTH, MAX_NAME_LENGTH);
    m_email.CustomTextValidator = PcbEmailValidator(uiText("validation_text_email"));
    // Each of the two passwords says when it differs from the other, but the first waits for the repetition.
    const TextValidator sameAsRepetition =
        PcbSamePasswordValidator(m_password2, uiText("validation_text_passwords_not_match"));
    // The nullopt returned for an empty repetition means no objection, so the length rule alone
    // decides until then.
    m_password.CustomTextValidator = PcbInputFieldValidator(
        {lengthBetween(MIN_PASSWORD_LENGTH, MAX_PASSWORD_LENGTH), [this, sameAsRepetition](const QString& text) {
             return m_password2.text().isEmpty() ? std::nullopt : sameAsRepetition(text);
         }});
    m_password2.CustomTextValidator =
        PcbSamePasswordValidator(m_password, uiText("validation_text_passwords_not_match"));
}

void PcbRegisterScreenHandler::followActions() {
    // The signal comes for both directions of the change, so the dialog is hidden only once the
    // work is over. The QPointer is null if the dialog has already gone.
    connect(&m_actions, &AccountActions::busyChanged, this, [this] {
        if (m_progress && !m_actions.isBusy())
            m_progress->Hide();
    });
    // finished() waits for the user to confirm the alert, so the account screen does not replace
    // the form before the text is read.
    connect(&m_actions, &AccountActions::registered, this, [this] {
        UiDialogManager::ShowAlert(this, {.title = uiText("registration_success_title"),
                                          .body = uiText("registration_info_text"),
                                          .onAffirmative = [this] { Q_EMIT finished(); }});
    });
    connect(&m_actions, &AccountActions::emailTaken, this,
            [this] { m_email.reject(uiText("registration_failed_email_taken")); });
}

bool PcbRegisterScreenHandler::isValidUi() const {
    return std::ranges::all_of(m_fields, &PcbInputField::isAcceptable);
}

void PcbRegisterScreenHandler::reset(const QString& address) {
    for (PcbInputField* field : m_fields)
        field->reset(field == &m_email ? address : QString());
}

// The repetition is checked once it is as long as the password: for a password of 6 characters, 3
// typed characters stay without complaint and the sixth starts the check.
void PcbRegisterScreenHandler::onEdited() {
    // The repetition is the last field, which the user has no reason to leave.
    const QString& repetition = m_password2.text();
    if (!repetition.isEmpty() && repetition.size() >= m_password.text().size())
        m_password2.Validate();
    // An edit in either password can cure a mismatch, so a rejected first password is checked
    // again, even when the change was made in the repetition.
    if (m_password.isRejected())
        m_password.Validate();
    // Comes last, so that validUi is read after the checks above have updated the fields.
    Q_EMIT edited();
}

void PcbRegisterScreenHandler::validateFields() {
    for (PcbInputField* field : m_fields) {
        // Blank fields get a message of their own here instead of the one from their validator.
        if (field->text().isEmpty())
            field->reject(uiText("registration_field_blank"));
        else
            field->Validate();
    }
}

// All fields are validated first, so that each can show its fault at once. A call during a running
// request stops before a second account request is made.
void PcbRegisterScreenHandler::handleRegisterClick() {
    PcbLog::d(LOGTAG, "register btn clicked");
    validateFields();
    if (!isValidUi() || m_actions.isBusy())
        return;
    m_actions.registerAccount({.name = m_name.text(),
                               .email = m_email.text(),
                               .password = m_password.text(),
                               .password2 = m_password2.text()});
    // The dialog opens only if the request has really started. Otherwise no later busyChanged
    // would come to hide it.
    if (m_actions.isBusy()) {
        m_progress = UiDialogManager::ShowProgressLinear(this, uiText("register_user_progress_body"),
                                                         uiText("register_user_progress_title"), "hourglass_empty");
    }
}

} // namespace lumetra
