/*
 * Decides which of the two login forms and which note under it is shown, and hands the typed
 * values to AccountActions. The registration form and the password panel work on the same
 * AccountActions object, so one busy state covers them all. Outcomes come back as signals
 * connected in the constructor, which move addresses between the fields and change the layout.
 * Layout changes go through show().
 */
#include "account/classic/PcbAccountScreenHandler.h"

#include "app/analytics/PcbAnalyticsHelper.h"
#include "app/device/DeviceInfo.h"
#include "app/dialogs/ToastManager.h"
#include "app/dialogs/UiDialogManager.h"
#include "app/window/AppShell.h"
#include "base/PcbLog.h"
#include "base/PcbResourceManager.h"
#include "sync/net/HttpStatusCodes.h"
#include "sync/session/LoginDataHolder.h"

namespace lumetra {

namespace {
constexpr auto LOGTAG = "PcbAccountScreenHandler";
} // namespace

// The address left by the previous login scene wins over the one in LoginDataHolder, which is used
// only when nothing was kept.
PcbAccountScreenHandler::PcbAccountScreenHandler(QObject* parent) : BaseBehaviour(LOGTAG, parent) {
    m_email.reset(s_emailStringHolder.isEmpty() ? LoginDataHolder::Instance().email() : s_emailStringHolder);

    connect(&m_keptEdits, &KeptEditsNotice::changed, this, &PcbAccountScreenHandler::keptEditsChanged);
    connect(&AppShell::Instance(), &AppShell::backPressed, this, &PcbAccountScreenHandler::onBackPressed);
    connect(&m_actions, &AccountActions::busyChanged, this, &PcbAccountScreenHandler::busyChanged);
    connect(&m_actions, &AccountActions::passwordResetRequested, this,
            &PcbAccountScreenHandler::showConfirmationDialog);
    // Only a refused password opens the reset panel, with the address already filled in. While the
    // registration form is open the signal is ignored, because show(false, ...) would close that
    // form.
    connect(&m_actions, &AccountActions::signInFailed, this, [this](qint64 code) {
        if (code != HttpStatusCodes::UNAUTHORIZED.statusCode || m_registering)
            return;
        m_forgottenPassword.email()->reset(m_email.text());
        show(false, Panel::ForgottenPassword);
    });
    // The new account's address moves to the sign-in form and the password is emptied, so the
    // caret goes to the one field still to be filled.
    connect(&m_registration, &PcbRegisterScreenHandler::finished, this, [this] {
        m_email.reset(m_registration.email()->text());
        m_password.reset();
        show(false, Panel::RegisterInfo);
        Q_EMIT m_password.focusRequested();
    });
}

// Keeps the address of the form that is open at the end. If that field is empty, the next scene
// falls back to LoginDataHolder.
PcbAccountScreenHandler::~PcbAccountScreenHandler() {
    s_emailStringHolder = (m_registering ? m_registration.email() : &m_email)->text();
}

QString PcbAccountScreenHandler::versionText() const {
    return "v " + DeviceInfo::Instance().getVersion();
}

void PcbAccountScreenHandler::handleStandardLoginClick() {
    PcbLog::d(LOGTAG, "login btn clicked");
    m_actions.signIn(m_email.text(), m_password.text());
}

// With either field empty the key only drops the caret, so no sign-in is sent.
void PcbAccountScreenHandler::handleReturnKey() {
    if (m_email.text().isEmpty() || m_password.text().isEmpty())
        Q_EMIT focusDropped();
    else
        handleStandardLoginClick();
}

// The form is reset before it is shown, so it opens with the address from the sign-in form and
// nothing left from an earlier attempt.
void PcbAccountScreenHandler::handleRegisterClick() {
    PcbLog::d(LOGTAG, "register btn clicked");
    m_registration.reset(m_email.text());
    show(true);
    Q_EMIT m_registration.name()->focusRequested();
}

void PcbAccountScreenHandler::handleAlreadyMemberClick() {
    m_email.reset(m_registration.email()->text());
    show(false);
    Q_EMIT focusDropped();
}

// The prompt only sends the request. The confirmation follows when AccountActions emits
// passwordResetRequested, the same path the panel's own form takes.
void PcbAccountScreenHandler::onForgottenPasswordClicked() {
    PcbAnalyticsHelper::logResetPasswordClicked();
    UiDialogManager::ShowPrompt(this,
                                {.title = uiText("forgotten_password_dialog_title"),
                                 .field = {.label = uiText("forgotten_password_body"),
                                           .text = m_email.text(),
                                           .validator = PcbEmailValidator(uiText("forgotten_password_invalid_email")),
                                           .contentType = PcbInputField::ContentType::EmailAddress},
                                 .affirmativeText = uiText("forgotten_password_create"),
                                 .onAffirmative = [this](const QString& text) { m_actions.requestPasswordReset(text); },
                                 .dismissiveText = uiText("forgotten_password_cancel")});
}

void PcbAccountScreenHandler::showConfirmationDialog() {
    closePanel();
    UiDialogManager::ShowAlert(this, {.title = uiText("forgotten_password_dialog_title"),
                                      .body = uiText("forgotten_password_confirmation"),
                                      .icon = "done"});
}

void PcbAccountScreenHandler::handleTwitterBtnClicked() {
    PcbAnalyticsHelper::logLoginWithTwitterBtnClicked();
    ToastManager::Instance().show(uiText("login_not_available"));
}

void PcbAccountScreenHandler::handleFacebookBtnClicked() {
    PcbAnalyticsHelper::logLoginWithFacebookBtnClicked();
    ToastManager::Instance().show(uiText("login_not_available"));
}

// Back undoes one layer at a time: first the registration form, then the note, and only on the
// bare sign-in form does it count towards leaving the application, once m_backPress accepts the
// press.
void PcbAccountScreenHandler::onBackPressed() {
    if (m_registering)
        handleAlreadyMemberClick();
    else if (m_panel != Panel::NoPanel)
        closePanel();
    else if (m_backPress.press(uiText("login_press_again_to_exit")))
        AppShell::Instance().requestQuit();
}

// Both values are set before the one signal that both properties share, so a listener sees them
// change together. A call without a panel also clears the note.
void PcbAccountScreenHandler::show(bool registering, Panel panel) {
    m_registering = registering;
    m_panel = panel;
    Q_EMIT layoutChanged();
}

} // namespace lumetra
